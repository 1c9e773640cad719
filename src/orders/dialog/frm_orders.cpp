// frmOrders: its controls, the load and unload handlers and the close box.

#include "orders/dialog/frm_orders.h"

#include "model/state.h"
#include "platform/canvas/point_font.h"
#include "platform/ui/option_group.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace vimra {

namespace {

// Wide rather than tall, so that the window with its frame fits a 1366 x 768 screen; the free
// text keeps the width of a report line, as its hint asks the user to.
constexpr QSize kDesignSize(980, 644);

// Just size and weight are set; every other font property stays at FontSpec's default.
QFont font_of(double points, bool bold) {
    FontSpec spec;
    spec.size = points;
    spec.bold = bold;
    return make_font(spec);
}

// The longer side decides the direction: 960 x 2 gives a horizontal line, 2 x 26 a vertical one,
// and a square would count as vertical. Inside a layout the geometry serves that choice alone,
// because the layout then places and sizes the line itself.
QFrame* add_line(QWidget* parent, const char* name, QRect geometry) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(geometry.width() > geometry.height() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

// A graphical option button: a push button that stays down while selected.
QPushButton* option_button(QWidget* parent, const OrderOption& option) {
    auto* b = new QPushButton(QString::fromLatin1(option.caption), parent);
    b->setObjectName(QString::fromLatin1(option.control));
    b->setCheckable(true);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in a line
    // edit would then press one of the options.
    b->setAutoDefault(false);
    return b;
}

// A frame's options in one row, left to right, each as wide as the others and never narrower
// than its caption; a separator line stands before each index in `apart`.
QHBoxLayout* option_row(QGroupBox* frame) {
    // Constructed with the frame as its parent, the layout installs itself there and is owned by
    // it, so callers just add to it.
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(8, 2, 8, 6);
    row->setSpacing(4);
    return row;
}

// Call this before adding the button it should stand in front of: a row fills in the order of the
// calls. The 4 pixels on both sides come on top of the row's own spacing.
void add_separator(QHBoxLayout* row, QGroupBox* frame, const char* name) {
    row->addSpacing(4);
    row->addWidget(add_line(frame, name, QRect(0, 0, 2, 26)));
    row->addSpacing(4);
}

}  // namespace

// build() has to come first, as the load handler writes into the controls it creates. The state,
// vars and services are kept by reference and must outlive the window.
FrmOrders::FrmOrders(State& state, int slot, OrdersVars& vars, OrdersServices& services, QWidget* parent)
    : QDialog(parent), s_(state), slot_(slot), vars_(vars), services_(services) {
    build();
    Form_Load();
}

// The slot changes first, because unit() reads it and everything in the load handler goes through
// unit(). The reset comes before the filling, since the filling leaves some controls alone, such
// as the waypoint list of a unit without a path.
void FrmOrders::reload(int slot) {
    slot_ = slot;
    reset_controls();
    Form_Load();
}

// What filling from the record does not set again.
void FrmOrders::reset_controls() {
    // Fresh dialog objects, so that nothing chosen in them for the previous unit carries over to
    // this one.
    comdlg_ = ColourFontDialog{};
    report_dialog_ = FileDialog{};
    speed_->clear();
    combat_->clear();
    lstWaypoints_->clear();
    // list_waypt returns without touching the list when the path has fewer than two nodes. Without
    // this entry such a unit would show an empty list, or without the clear above, the waypoints
    // of the unit before it.
    lstWaypoints_->addItem(kNoWaypoints);
    chkWayptTime_->setChecked(true);
    // Both buttons act on the selected entry, and the refilled list has none; lstWaypoints_Click
    // enables them again.
    button("cmdEditwpt")->setEnabled(false);
    button("cmdDelwaypt")->setEnabled(false);
    txtEndCoord_->setText(QStringLiteral("XXXX - YYYY"));
    // Set outright, because the line above emits textChanged just when the text differs. If the
    // box already held "XXXX - YYYY" and Save had turned it red, no handler would run and the red
    // would stay.
    set_end_coord_colour(Qt::black);
    // Centred by the design size without the window's frame. With 1366 x 728 available from the
    // origin, the centre is (682, 363) and the window goes to (192, 41).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(kDesignSize.width() / 2, kDesignSize.height() / 2));
}

FrmOrders::~FrmOrders() = default;

// Looks the record up afresh on each call and hands it out writable, even from const methods. The
// slot is not checked, so it must be a valid index into the units.
Unit& FrmOrders::unit() const { return s_.units[static_cast<std::size_t>(slot_)]; }

// Finds a button by object name and gives null when there is none. The callers in this class use
// the result unchecked, so the names they pass must match those given to add_button exactly.
QPushButton* FrmOrders::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

QPushButton* FrmOrders::add_button(const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);  // Enter belongs to the text boxes
    return b;
}

// The label becomes a child of the window, which owns it. Position and size are fixed pixels
// within the design size, so a longer caption does not widen the label.
QLabel* FrmOrders::add_label(const char* name, const QString& caption, QRect geometry, double points,
                             bool bold) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(name));
    // Left to itself a QLabel guesses whether its text is markup. Labels here show user data such
    // as the unit's name, and a name like "<b>1st</b>" must appear as typed.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setFont(font_of(points, bold));
    return l;
}

QLabel* FrmOrders::add_box(const char* name, QRect geometry) {
    QLabel* l = add_label(name, QString(), geometry);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Runs once for each window; a reload resets the controls instead of building them again. The
// parts are created from top to bottom, and Qt's default tab order follows creation, so moving
// these calls also changes where Tab goes.
void FrmOrders::build() {
    setObjectName(QStringLiteral("frmOrders"));
    setWindowTitle(QStringLiteral("Vimra"));
    // CustomizeWindowHint switches off the default set of title bar hints, leaving the title and
    // the close button as the ones asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls stand at fixed positions and would not follow a change of size, hence the fixed
    // window.
    setFixedSize(kDesignSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(kDesignSize.width() / 2, kDesignSize.height() / 2));
    build_orders();
    build_frames();
    build_waypoints();
    build_details();
}

void FrmOrders::build_orders() {
    add_label("Label1", QStringLiteral("Unit orders"), QRect(10, 6, 300, 26), 13.5, true);
    picUnit_ = add_label("picUnit", QString(), QRect(10, 36, 29, 31));
    // The unit's colour is put into the palette's Window role by fill_orders_form, and a label
    // paints that role just when it fills its background.
    picUnit_->setAutoFillBackground(true);
    lblUnitID_ = add_box("lblUnitID", QRect(50, 41, 920, 20));
    add_line(this, "Line1", QRect(10, 74, 960, 2));
    add_label("Label9", QStringLiteral("Basic orders (required)"), QRect(10, 80, 400, 22), 12, true);

    add_label("Label4", QStringLiteral("These orders are valid from:"), QRect(10, 110, 176, 18));
    lblCurdate_ = add_box("lblCurdate", QRect(186, 108, 130, 20));
    auto* start = add_button("cmdEditStartDate", QStringLiteral("Edit"), QRect(322, 107, 50, 22));
    add_label("Label2", QStringLiteral("Unit's current position:"), QRect(400, 110, 140, 18));
    lblStartCoord_ = add_box("lblStartCoord", QRect(540, 108, 114, 20));
    lblStartCoord_->setText(QStringLiteral("XXXX - YYYY"));

    add_label("Label3", QStringLiteral("These orders are valid until:"), QRect(10, 138, 176, 18));
    lblEndDate_ = add_box("lblEndDate", QRect(186, 136, 130, 20));
    auto* end = add_button("cmdEditEndDate", QStringLiteral("Edit"), QRect(322, 135, 50, 22));
    add_label("Label7", QStringLiteral("Unit's position at end:"), QRect(400, 138, 140, 18));
    // The placeholder is passed to the constructor, ahead of the connection below, so building the
    // box does not count as a change by the user.
    txtEndCoord_ = new QLineEdit(QStringLiteral("XXXX - YYYY"), this);
    txtEndCoord_->setObjectName(QStringLiteral("txtEndCoord"));
    txtEndCoord_->setAlignment(Qt::AlignCenter);
    txtEndCoord_->setGeometry(540, 136, 114, 20);

    connect(start, &QPushButton::clicked, this, [this] { cmdEditStartDate_Click(); });
    connect(end, &QPushButton::clicked, this, [this] { cmdEditEndDate_Click(); });
    // textChanged also fires when code sets the text, so filling the box marks the dialog as
    // changed. Form_Load clears the mark once the filling is done.
    connect(txtEndCoord_, &QLineEdit::textChanged, this, [this] { txtEndCoord_Change(); });
}

// An option's index in its group is its position in kSpeedOptions or kCombatOptions.
// fill_orders_form selects by that index and list_waypt by kSpeedMixed, so buttons must be added
// in the order of the arrays, with none left out.
void FrmOrders::build_frames() {
    auto* fraSpeed = new QGroupBox(QStringLiteral("Movement speed"), this);
    fraSpeed->setObjectName(QStringLiteral("fraSpeed"));
    fraSpeed->setGeometry(10, 164, 960, 54);
    QHBoxLayout* speeds = option_row(fraSpeed);
    speed_ = new OptionGroup(this);
    for (int i = 0; i < static_cast<int>(kSpeedOptions.size()); ++i) {
        const OrderOption& o = kSpeedOptions[static_cast<std::size_t>(i)];
        if (i == kSpeedMixed) add_separator(speeds, fraSpeed, "Line2");
        QPushButton* b = option_button(fraSpeed, o);
        // The equal stretch of 1 shares the row's spare width evenly among the buttons.
        speeds->addWidget(b, 1);
        // The choice is kept in vars_ as the option's stored text, not its caption, and reaches
        // the record at Save. The lambda holds its own copy of `stored`, as it runs long after the
        // loop has ended.
        speed_->add(b, [this, stored = o.stored] {
            vars_.speed = QString::fromLatin1(stored);
            vars_.haschanged = true;
        });
    }

    auto* fraCombat = new QGroupBox(QStringLiteral("Combat mode - Defensive / Offensive"), this);
    fraCombat->setObjectName(QStringLiteral("fraCombatmode"));
    fraCombat->setGeometry(10, 224, 960, 54);
    QHBoxLayout* modes = option_row(fraCombat);
    combat_ = new OptionGroup(this);
    for (int i = 0; i < static_cast<int>(kCombatOptions.size()); ++i) {
        const OrderOption& o = kCombatOptions[static_cast<std::size_t>(i)];
        // The four defensive modes, the four offensive ones, then "None".
        if (i == 4) add_separator(modes, fraCombat, "Line3");
        if (i == 8) add_separator(modes, fraCombat, "Line4");
        QPushButton* b = option_button(fraCombat, o);
        modes->addWidget(b, 1);
        // As with the speed, the record's orders_combatmode stays as it is until Save copies
        // vars_.combat there.
        combat_->add(b, [this, stored = o.stored] {
            vars_.combat = QString::fromLatin1(stored);
            vars_.haschanged = true;
        });
    }
}

void FrmOrders::build_waypoints() {
    add_line(this, "Line5", QRect(10, 284, 960, 2));
    add_label("Label10", QStringLiteral("Waypoint data (optional)"), QRect(10, 290, 400, 22), 12, true);
    lstWaypoints_ = new QListWidget(this);
    lstWaypoints_->setObjectName(QStringLiteral("lstWaypoints"));
    lstWaypoints_->setGeometry(10, 316, 460, 104);
    lstWaypoints_->setUniformItemSizes(true);  // one line each: measured once, not per entry
    // cmdDelall_Click compares the first entry with this very text to tell an empty path from a
    // real one, so the placeholder must come from the same constant.
    lstWaypoints_->addItem(kNoWaypoints);

    // Two columns beside the list, read row by row.
    auto* add = add_button("cmdAddwaypt", QStringLiteral("Add waypoints"), QRect(480, 316, 240, 24));
    // The doubled ampersand shows as a single "&"; one alone would be taken as the marker of a
    // keyboard shortcut.
    chkWayptTime_ = new QCheckBox(QStringLiteral("Add date, time && speed on the fly"), this);
    chkWayptTime_->setObjectName(QStringLiteral("chkWayptTime"));
    chkWayptTime_->setGeometry(730, 317, 240, 22);
    chkWayptTime_->setChecked(true);
    auto* colour = add_button("cmdColor", QStringLiteral("Select color"), QRect(480, 344, 130, 24));
    picColor_ = add_label("picColor", QString(), QRect(616, 346, 104, 20));
    picColor_->setFrameShape(QFrame::Box);
    picColor_->setAutoFillBackground(true);
    // Black until Form_Load puts in the colour of the unit's record.
    set_colour_box(0);
    auto* edit = add_button("cmdEditwpt", QStringLiteral("Edit selected waypt's date/time"),
                            QRect(730, 344, 240, 24));
    auto* del = add_button("cmdDelwaypt", QStringLiteral("Delete selected waypoint"),
                           QRect(480, 372, 240, 24));
    auto* del_all = add_button("cmdDelall", QStringLiteral("Delete all waypoints"), QRect(730, 372, 240, 24));
    edit->setEnabled(false);
    del->setEnabled(false);

    connect(add, &QPushButton::clicked, this, [this] { cmdAddwaypt_Click(); });
    connect(chkWayptTime_, &QCheckBox::clicked, this, [this] { chkWayptTime_Click(); });
    connect(colour, &QPushButton::clicked, this, [this] { cmdColor_Click(); });
    connect(edit, &QPushButton::clicked, this, [this] { cmdEditwpt_Click(); });
    connect(del, &QPushButton::clicked, this, [this] { cmdDelwaypt_Click(); });
    connect(del_all, &QPushButton::clicked, this, [this] { cmdDelall_Click(); });
    // An entry chosen with the arrow keys is a click as much as one chosen with the mouse; the
    // list's own rebuilding selects nothing and so enables nothing.
    connect(lstWaypoints_, &QListWidget::itemClicked, this, [this] { lstWaypoints_Click(); });
    // A mouse click that changes the selection triggers this signal as well as the one above. That
    // does no harm, as the handler just enables two buttons.
    connect(lstWaypoints_, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the list while an entry is selected also reports a change of selection, with
        // nothing selected any more. Without this test the rebuild would enable the buttons for an
        // entry that is gone.
        if (!lstWaypoints_->selectedItems().isEmpty()) lstWaypoints_Click();
    });
}

void FrmOrders::build_details() {
    add_line(this, "Line6", QRect(10, 426, 960, 2));
    add_label("Label8", QStringLiteral("Additional details (optional)"), QRect(10, 432, 400, 22), 12, true);
    txtFreetext_ = new QPlainTextEdit(this);
    txtFreetext_->setObjectName(QStringLiteral("txtFreetext"));
    txtFreetext_->setGeometry(10, 456, 620, 110);
    // Without wrapping, each line on screen is a line the user ended with Enter, so an overlong
    // line shows by running past the right edge.
    txtFreetext_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFreetext_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With both bars permanently shown the visible area keeps its size, and the right edge that
    // the hint refers to does not move as text is typed.
    txtFreetext_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* info = add_label(
        "lblTextfieldinfo",
        QStringLiteral(
            "Please note that in order to keep the text report easy to read, it is recomended that you "
            "keep the lines within the width of the text-box. Press ENTER to start a new line instead "
            "of continuing to write beyond the right edge."),
        QRect(640, 456, 330, 110));
    info->setWordWrap(true);
    // A label centres its text vertically by default; the hint should start level with the top of
    // the text box.
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* clear_text = add_button("cmdClearFreetext", QStringLiteral("Clear all text"),
                                  QRect(10, 572, 110, 24));
    auto* report = add_button("cmdReport", QStringLiteral("Generate text report"), QRect(126, 572, 150, 24));
    auto* recalc = add_button("cmdRecalc", QStringLiteral("Recalculate speed"), QRect(670, 572, 140, 24));
    auto* recalc_time = add_button("cmdRecalcTime", QStringLiteral("Recalculate date/time"),
                                   QRect(816, 572, 154, 24));
    add_line(this, "Line7", QRect(10, 602, 960, 2));
    auto* save = add_button("cmdSave", QStringLiteral("Save"), QRect(10, 610, 100, 24));
    auto* clear = add_button("cmdClear", QStringLiteral("Clear all"), QRect(116, 610, 100, 24));
    auto* reset = add_button("cmdReset", QStringLiteral("Reset and exit"), QRect(222, 610, 120, 24));
    auto* cancel = add_button("cmdCancel", QStringLiteral("Cancel"), QRect(870, 610, 100, 24));

    // This fires for text set by code too, including the shortened text txtFreetext_Change itself
    // puts back; cutting_text_ keeps that from running the handler a second time.
    connect(txtFreetext_, &QPlainTextEdit::textChanged, this, [this] { txtFreetext_Change(); });
    connect(clear_text, &QPushButton::clicked, this, [this] { cmdClearFreetext_Click(); });
    connect(report, &QPushButton::clicked, this, [this] { cmdReport_Click(); });
    connect(recalc, &QPushButton::clicked, this, [this] { cmdRecalc_Click(); });
    connect(recalc_time, &QPushButton::clicked, this, [this] { cmdRecalcTime_Click(); });
    connect(save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(reset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// --- load, unload, close box --------------------------------------------------------------------

void FrmOrders::Form_Load() {
    services_.disable_all();
    fill_orders_form();
    // Must follow the filling: txtEndCoord_Change has set the flag by then, and Cancel would ask
    // about discarding changes in a dialog nobody touched.
    vars_.haschanged = false;  // the handlers run by the filling set it
    // Kept apart from fill_orders_form, so calling that alone leaves the colour box as it was.
    set_colour_box(colour_value(unit().orders_color));
}

// Each way out of the dialog (Save, Cancel, Reset and exit, the close box) calls this first and
// unload() right after. A new exit has to do the same in that order.
void FrmOrders::Form_Unload() { services_.release_frame(); }

// The close box neither saves nor restores. What went straight into the record (path, colour)
// stays, so the units count as changed when the record is no longer the one the dialog opened
// on: Exit must still ask about them.
void FrmOrders::closeEvent(QCloseEvent* event) {
    event->accept();
    // Compares the whole record. A new speed or free text that was never saved lives outside the
    // record and so does not count here, while a deleted waypoint or a new path colour does.
    if (!(unit() == s_.unit_backup)) s_.units_saved = false;
    Form_Unload();
    // The opener's callback decides what becomes of the window, so it comes last and nothing here
    // touches a member afterwards.
    unload();
}

// QDialog calls this for Esc. The base version is deliberately not called, as it would hide the
// window even when the user answers No to discarding the changes.
void FrmOrders::reject() { cmdCancel_Click(); }

}  // namespace vimra
