#pragma once
// The user labels: free texts anywhere on the map, each an element 1 .. label_count of the label
// array lblUser on the map picture (element 0 is a hidden template that is never shown, counted
// or saved). A deleted label keeps its element, hidden and tagged "del".
//
// The label tool (cmdLabel, Tools > "Add labels...", F2) stays on for any number of labels: each
// left click on the bare map opens frmUserlabel and, on OK, centres the new label on the click.
// A double click on a label opens the same dialog on it. Labels follow the zoom: with "Resize
// label fontsize when zooming" they scale with the map, without it they keep their size and their
// centre stays on its map point.

#include "interaction/range_tool_frame.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace vimra {

struct State;
class MapView;
class LabelControl;
class RunTimeError;
class FrmUserlabel;
template <class T>
class ControlArray;

inline const QString kDeletedTag = QStringLiteral("del");

class UserLabels {
public:
    // Creates lblUser with its template on the view's map picture. The dialog's parent is `owner`.
    UserLabels(State& state, MapView& view, ToolFrameHooks frame, QWidget* owner);
    ~UserLabels();
    UserLabels(const UserLabels&) = delete;
    UserLabels& operator=(const UserLabels&) = delete;

    ControlArray<LabelControl>& lblUser() const { return *labels_; }
    LabelControl& label(int index) const;
    static bool is_deleted(const LabelControl& label);

    // Opens the error window: "Error occured in: '<place>'." with the error.
    std::function<void(const QString& place, const RunTimeError& error)> report_error;
    // cmdLabel's back colour: the pressed look while the tool is on.
    std::function<void(bool pressed)> shade_button = [](bool) {};

    // The label dialog, loaded on first use and kept to the end.
    FrmUserlabel& frmUserlabel();

    void cmdLabel_Click();
    void place_label(double x, double y);
    void zoom_labels();
    // The double click on lblUser(index): the dialog on that label.
    void edit_label(int index);

private:
    void place(double x, double y);
    double preview_factor() const;

    State& s_;
    MapView& view_;
    ToolFrameHooks frame_;
    QWidget* owner_;
    ControlArray<LabelControl>* labels_;
    QPointer<FrmUserlabel> dialog_;
};

}  // namespace vimra
