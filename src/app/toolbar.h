#pragma once
// The row of 22 picture buttons along the top of the main window. They are plain click buttons:
// a button whose tool runs, or whose kind of drawing is shown, says so by its back colour
// (shaded), which the button's own command sets.

#include <QString>
#include <QWidget>
#include <vector>

class QAbstractButton;

namespace vimra {

class Toolbar : public QWidget {
public:
    static constexpr int kButtonSize = 33;
    static constexpr int kButtonTop = 2;
    static constexpr int kWidth = 797;  // the last button ends at 795
    static constexpr int kHeight = 37;  // the overview map starts below it

    // Each button's picture is <picture_folder>/<objectName>.png; a button whose picture is
    // missing or unreadable shows a short text instead.
    explicit Toolbar(const QString& picture_folder, QWidget* parent = nullptr);

    // The button of that control name; throws std::out_of_range for a name not on the toolbar.
    QAbstractButton* button(const char* name) const;

    // Left to right.
    const std::vector<QAbstractButton*>& buttons() const { return buttons_; }

private:
    std::vector<QAbstractButton*> buttons_;
};

// Shaded: the back colour is the system's button-shadow colour; otherwise the button-face colour.
void set_shaded(QAbstractButton* button, bool shaded);
bool is_shaded(const QAbstractButton* button);

}  // namespace vimra
