#pragma once
// The error window frmError: the common report of an unexpected run-time failure. The caller
// fills txtError and shows it modally; "Continue" closes it and the caller abandons its
// operation, "Exit" ends the program at once, without saving, after a confirmation.

#include <QDialog>
#include <QString>
#include <functional>

class QPlainTextEdit;

namespace vimra {

struct State;
class RunTimeError;

// "Error occured in: '<place>'. Error number is: <n> (<description>)".
QString error_text(const QString& place, int number);

// How the program ends from the error window once the windows are closed. The program
// installs it at start; without one, the event loops are told to quit.
void set_error_exit(std::function<void()> end_program);

class FrmError : public QDialog {
    Q_OBJECT
public:
    explicit FrmError(State& state, QWidget* parent = nullptr);

    QPlainTextEdit* txtError() const { return txtError_; }

    void cmdCont_Click();
    // Asks first; on Yes releases the three map pictures, closes every window and ends.
    void cmdExit_Click();

private:
    State& state_;
    QPlainTextEdit* txtError_ = nullptr;
};

// Reports a failure of the procedure named `place` in a fresh error window, shown modally.
// Returns when the user chose "Continue"; the caller then leaves its operation.
void show_error(State& state, const QString& place, const RunTimeError& error, QWidget* parent = nullptr);

}  // namespace vimra
