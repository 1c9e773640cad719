#pragma once
// The font dialog: face, size, bold, italic, underline, strikethrough and a text colour in one
// window (Qt's own font dialog has no colour).

#include "platform/ui/ui_services.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;
class QPushButton;

namespace vimra {

class FontChooser : public QDialog {
    Q_OBJECT
public:
    FontChooser(const FontChoice& initial, FontFaces faces, QWidget* parent = nullptr);
    FontChoice choice() const;

private:
    void pick_colour();
    void update_sample();

    QFontComboBox* face_;
    QDoubleSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikethrough_;
    QPushButton* colour_button_;
    QLabel* sample_;
    std::int32_t colour_;
};

}  // namespace vimra
