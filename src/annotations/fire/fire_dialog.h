#pragma once
// What the three fire-support dialogs (frmNumTarget, frmOP, frmGS) share: the two grid-reference
// boxes with "select coord. from map", the four buttons, and the two modes.
//
// The mode is the caption of cmdUpdate: "OK" (with "Exit" on cmdCancel) adds items one after the
// other, opened from the Tools menu after disable_all; "Update" (with "Cancel") edits the item
// whose icon was clicked, opened without disable_all. So only new mode hands the toolbar back on
// its way out, and it does so through the tool frame; edit mode leaves the toolbar as it found
// it, whatever tool may be running beside it.
//
// "select coord. from map" hides the dialog (which ends the opener's modal wait) and raises the
// dialog's public flag in the map's CoordRequests; the map's next left click calls
// take_coordinate, which fills the boxes and shows the dialog modally again in the same mode.
//
// Closing (Exit, Cancel, the close box, Esc, and Update or Delete in edit mode) calls on_close,
// with which the owner unloads the dialog, so the next opening starts from a fresh one.

#include "annotations/fire/grid_entry.h"
#include "interaction/range_tool_frame.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLayout;
class QLabel;

namespace vimra {

struct State;

class FireDialog : public QDialog {
    Q_OBJECT
public:
    // `select_flag` is this dialog's flag in the map's CoordRequests (setnumtarg, setop, setgs).
    FireDialog(State& state, bool& select_flag, ToolFrameHooks frame, QWidget* parent = nullptr);

    QLineEdit* txtLongdata() const { return txtLongdata_; }
    QLineEdit* txtLatdata() const { return txtLatdata_; }
    QPushButton* cmdSelectCoord() const { return cmdSelectCoord_; }
    QPushButton* cmdUpdate() const { return cmdUpdate_; }
    QPushButton* cmdClear() const { return cmdClear_; }
    QPushButton* cmdDel() const { return cmdDel_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    void set_new_mode();   // "Exit" / "OK"
    void set_edit_mode();  // "Cancel" / "Update"
    bool edit_mode() const;

    void cmdSelectCoord_Click();
    // The map's hand-over: the four digits of the clicked easting and northing, then the dialog
    // shown modally again (returns when it hides or closes).
    void take_coordinate(const QString& east, const QString& north);
    // Exit / Cancel: nothing is stored; new mode releases the tool frame; the dialog closes.
    void cmdCancel_Click();
    // The close box and Esc are Exit / Cancel, so new mode never leaves the toolbar disabled.
    void reject() override;

    std::function<void()> on_close;

protected:
    // The shared check of the two boxes: a refusal is shown (and a place off the map resets
    // both boxes); an accepted entry leaves its map position in coord_x / coord_y.
    std::optional<GridEntry> check_coordinates();
    // Both boxes back to "0000" and no coordinate pending.
    void reset_coordinates();
    // Update or Delete in edit mode, and Exit / Cancel.
    void close_dialog();
    // Asks `question` (Yes/No, question icon) unless warnings are off; true to go on.
    bool confirm_delete(const QString& question) const;

    // A description box holds lines ending in a line feed; the record and its file keep CR LF,
    // the line end of the program's multi-line text boxes, so a text goes through both ways.
    static void show_description(QPlainTextEdit* box, const QString& record_text);
    static QString description_of(const QPlainTextEdit* box);

    State& state() const { return s_; }
    // The title label (13.5 pt, centred), a caption label, and the shared rows laid out.
    static QLabel* title_label(const QString& text);
    static QLabel* caption_label(const char* name, const QString& text);
    QLayout* coordinate_rows();
    QLayout* button_row();

private:
    State& s_;
    bool& select_flag_;
    ToolFrameHooks frame_;
    QLineEdit* txtLongdata_ = nullptr;
    QLineEdit* txtLatdata_ = nullptr;
    QPushButton* cmdSelectCoord_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdDel_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// The text data files store texts between double quotes without escaping, so a double quote in
// an ID, description or battery would break the line: it is refused as it is typed or pasted,
// with kNoQuoteMessage, and the text stays as it was.
extern const QString kNoQuoteMessage;
void refuse_double_quotes(QLineEdit* box);
void refuse_double_quotes(QPlainTextEdit* box);

}  // namespace vimra
