#pragma once
// The about box frmAbout: the program's artwork with the version, authors, support address and
// credits over it. "OK" only hides it; the opener keeps the window and shows it again.

#include <QDialog>
#include <QString>

namespace vimra {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    // `artwork_path` names the picture that covers the window.
    explicit FrmAbout(const QString& artwork_path, QWidget* parent = nullptr);

    void cmdOK_Click();
};

}  // namespace vimra
