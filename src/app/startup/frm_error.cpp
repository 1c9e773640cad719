/*
 * Reports a run-time failure and lets the user go on or end the program. show_error builds a
 * window, puts the composed text in it and blocks until it is dismissed. Exit runs a fixed
 * sequence after a confirmation: drop the map pictures, close the windows, then call the function
 * stored by set_error_exit or, without one, quit the application. That function is shared by all
 * error windows of the process.
 */
#include "app/startup/frm_error.h"

#include "app/startup/program_windows.h"
#include "platform/core/support_address.h"
#include "model/state.h"
#include "platform/core/run_time_error.h"
#include "platform/ui/forms.h"
#include "platform/ui/ui_services.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

namespace {

// The static is created on first use, so the function can be installed at any moment, even before
// the application object exists. It stays empty until then.
std::function<void()>& error_exit() {
    static std::function<void()> end_program;
    return end_program;
}

QLabel* text_label(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The parts are joined with + and not through arg(), so a "%1" inside the place or the description
// is shown as it stands.
QString error_text(const QString& place, int number) {
    return QStringLiteral("Error occured in: '") + place + QStringLiteral("'.") +
           QStringLiteral(" Error number is: ") + QString::number(number) + QStringLiteral(" (") +
           error_description(number) + QStringLiteral(")");
}

void set_error_exit(std::function<void()> end_program) { error_exit() = std::move(end_program); }

// The state is held by reference and must outlive the window, as cmdExit_Click writes to it.
FrmError::FrmError(State& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("frmError"));
    setWindowTitle(kProgramTitle);
    setFixedSize(249, 352);

    auto* heading = new QLabel(QStringLiteral("ERROR!"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setPointSizeF(18);
    heading->setFont(big);

    txtError_ = new QPlainTextEdit(this);
    txtError_->setObjectName(QStringLiteral("txtError"));
    QFont text_font = txtError_->font();
    text_font.setPointSizeF(9.75);
    txtError_->setFont(text_font);

    auto* cmdCont = new QPushButton(QStringLiteral("Continue"), this);
    cmdCont->setObjectName(QStringLiteral("cmdCont"));
    // Buttons in a QDialog are auto-default unless told otherwise. With this off on both, pressing
    // Enter triggers neither Continue nor Exit by accident.
    cmdCont->setAutoDefault(false);
    connect(cmdCont, &QPushButton::clicked, this, &FrmError::cmdCont_Click);
    auto* cmdExit = new QPushButton(QStringLiteral("Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    connect(cmdExit, &QPushButton::clicked, this, &FrmError::cmdExit_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCont);
    buttons->addStretch();
    buttons->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(
        text_label(this, QStringLiteral("An error has occured! Please copy the information shown in "
                                        "the window below and paste it into an email. Then send "
                                        "this email to ") +
                             support_address() + QStringLiteral(". Thanks!")));
    // The stretch of 1 gives the report whatever height the labels and buttons leave of the fixed
    // 352.
    layout->addWidget(txtError_, 1);
    layout->addWidget(
        text_label(this, QStringLiteral("If you click on the Continue button, Vimra will try to "
                                        "continue. You should save any work in progress "
                                        "afterwards, and then restart Vimra.")));
    layout->addWidget(
        text_label(this, QStringLiteral("If you click on the Exit button, Vimra will end immediately!")));
    layout->addLayout(buttons);
}

// show_error does not look at the result, so the close box and Escape have the same effect as this
// button.
void FrmError::cmdCont_Click() { done(QDialog::Accepted); }

void FrmError::cmdExit_Click() {
    // Any answer but Yes returns with nothing changed, and the error window stays open.
    if (ui().message_box(QStringLiteral("Do you really want to exit?"), MsgButtons::YesNo,
                         MsgIcon::Question) != MsgAnswer::Yes)
        return;
    // Assigning a null image gives up this reference to the pixels; QImage shares its data, so the
    // memory is freed once no other copy holds it.
    state_.pic_map025 = QImage();
    state_.pic_map050 = QImage();
    state_.pic_map100 = QImage();
    close_program_windows();
    // The test is needed because calling an empty std::function throws.
    if (error_exit()) {
        error_exit()();
    } else {
        // This only tells the running event loops to leave and then returns here, so the program
        // ends when control is back in them.
        QCoreApplication::exit(0);
    }
}

// The window lives on the stack and is destroyed on return. Its text is set first because
// show_modal blocks until the user is done.
void show_error(State& state, const QString& place, const RunTimeError& error, QWidget* parent) {
    FrmError window(state, parent);
    window.txtError()->setPlainText(error_text(place, error.number()));
    show_modal(window);
}

}  // namespace vimra
