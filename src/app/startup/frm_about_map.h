#pragma once
// The window frmAboutMap on the source of the map. Its menu item Help > "About the map" is hidden
// and disabled, so the program never opens it; it is kept ready for an edition that offers it.
// "OK" closes and unloads it.

#include <QDialog>

namespace vimra {

class FrmAboutMap : public QDialog {
    Q_OBJECT
public:
    explicit FrmAboutMap(QWidget* parent = nullptr);

    void cmdOK_Click();
};

}  // namespace vimra
