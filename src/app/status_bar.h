#pragma once
// The main window's five-panel status bar: 1 the grid reference under the pointer, 2 the unit
// under it, 3 a distance, 4 the default date/time, 5 the nodes a drawing tool may still place.

#include <QWidget>
#include <array>

class QLabel;

namespace vimra {

class StatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 25;
    explicit StatusBar(QWidget* parent = nullptr);

    // Panels count from 1.
    void set_panel(int panel, const QString& text);
    QString panel(int panel) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<QLabel*, 5> panels_{};
};

}  // namespace vimra
