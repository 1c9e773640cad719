// The panel's controls and where they sit in its 252 x 285 pane.

#include "units/unit_info_panel.h"

#include "platform/ui/option_group.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace vimra {

namespace {

// The captions are never filled in later, so callers here drop the pointer; the parent pane owns
// the label and deletes it.
QLabel* caption(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// A box that show_unit_info fills. Until the first unit is shown it holds design_text, and name
// becomes its object name.
QLabel* value(QWidget* parent, const char* name, const QString& design_text, QRect geometry, bool centred) {
    auto* label = new QLabel(design_text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);  // texts from the record and unit files, shown as they are
    label->setFrameShape(QFrame::Box);
    label->setGeometry(geometry);
    if (centred) label->setAlignment(Qt::AlignCenter);
    return label;
}

// The compass behind the orientation options: a circle with its cross lines.
class Compass : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // In the 84 x 75 widget this leaves a 60 x 55 ellipse centred on (42, 37.5), which is also
        // the centre of the middle button, so the cross lines meet behind "G".
        const QRectF r = QRectF(rect()).adjusted(12, 10, -12, -10);
        p.drawEllipse(r);
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    }
};

}  // namespace

// The object name is the key by which button() finds the control again, so it must match the names
// used there, such as "cmdTransfer" in disable_transfer().
QPushButton* UnitInfoPanel::add_button(const char* name, const QString& text, QRect geometry) {
    auto* b = new QPushButton(text, panel_);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    return b;
}

// Four captions of unequal length share one row of the narrow panel: each button gets its
// caption's width and an equal share of what is left, so that "Transfer element" is not clipped
// while "Edit unit" keeps room to spare.
void UnitInfoPanel::share_row(const std::vector<QPushButton*>& buttons, QRect row) {
    std::vector<int> widths;
    int used = 0;
    for (QPushButton* b : buttons) {
        widths.push_back(b->fontMetrics().horizontalAdvance(b->text()));
        used += widths.back();
    }
    const int n = static_cast<int>(buttons.size());
    // Captions wider than the row leave nothing to share out; the clamp keeps a negative share
    // from shrinking the buttons below their text.
    const int spare = std::max(0, row.width() - used);
    int x = row.left();
    for (int i = 0; i < n; ++i) {
        // The last button runs to the row's edge and so absorbs the remainder of spare / n.
        // QRect::right() is left + width - 1, hence the + 1. With captions of 45, 50, 55 and 80 in
        // the row of 244 from x = 4, spare is 14 and each share 3: the widths are 48, 53, 58 and
        // then 248 - 163 = 85.
        const int w = i == n - 1 ? row.right() + 1 - x : widths[static_cast<std::size_t>(i)] + spare / n;
        buttons[static_cast<std::size_t>(i)]->setGeometry(x, row.top(), w, row.height());
        x += w;
    }
}

// Called once, from the constructor. The widgets become children of panel_, which deletes them,
// and sit at fixed pixel positions because no layout manager is used.
void UnitInfoPanel::build() {
    picUIunit_ = new QLabel(panel_);
    picUIunit_->setObjectName(QStringLiteral("picUIunit"));
    picUIunit_->setGeometry(4, 4, 29, 31);
    // show_unit_info puts the unit's colour into the palette's Window role; the label paints that
    // colour only with this switched on.
    picUIunit_->setAutoFillBackground(true);
    // QLabel has no double-click signal, so eventFilter catches the event and calls
    // picUIunit_DblClick.
    picUIunit_->installEventFilter(this);

    txtUIname_ = new QLineEdit(panel_);
    txtUIname_->setObjectName(QStringLiteral("txtUIname"));
    txtUIname_->setGeometry(38, 4, 210, 20);
    lblUItype_ = value(panel_, "lblUItype", QString(), QRect(38, 26, 210, 17), false);

    caption(panel_, QStringLiteral("Position:"), QRect(4, 47, 52, 16));
    caption(panel_, QStringLiteral("East:"), QRect(60, 47, 30, 16));
    lblUIeastcoord_ = value(panel_, "lblUIeastcoord", QStringLiteral("0000"), QRect(90, 46, 44, 17), true);
    caption(panel_, QStringLiteral("North:"), QRect(140, 47, 36, 16));
    lblUInorthcoord_ = value(panel_, "lblUInorthcoord", QStringLiteral("0000"), QRect(176, 46, 44, 17), true);

    caption(panel_, QStringLiteral("FOW:"), QRect(4, 68, 30, 16));
    lblFOWvalue_ = value(panel_, "lblFOWvalue", QStringLiteral("0"), QRect(34, 67, 22, 17), true);
    caption(panel_, QStringLiteral("Supply:"), QRect(64, 68, 42, 16));
    lblUIsupplytext_ = value(panel_, "lblUIsupplytext", QStringLiteral("100"), QRect(106, 67, 32, 17), true);
    caption(panel_, QStringLiteral("%"), QRect(140, 68, 12, 16));
    caption(panel_, QStringLiteral("Experience:"), QRect(4, 89, 64, 16));
    lblUIexptext_ = value(panel_, "lblUIexptext", QString(), QRect(70, 88, 100, 17), false);

    lstUIforce_ = new QListWidget(panel_);
    lstUIforce_->setObjectName(QStringLiteral("lstUIforce"));
    lstUIforce_->setGeometry(4, 108, 244, 58);
    // The first click of a double-click also arrives here, so lstUIforce_Click has already run
    // when lstUIforce_DblClick opens the editor.
    connect(lstUIforce_, &QListWidget::itemClicked, this, [this] { lstUIforce_Click(); });
    connect(lstUIforce_, &QListWidget::itemDoubleClicked, this, [this] { lstUIforce_DblClick(); });

    // The four buttons of this row start with an empty rectangle; share_row needs their captions
    // first and then sets the real geometry.
    auto* edit = add_button("cmdEditUnit", QStringLiteral("Edit unit"), QRect());
    auto* copy = add_button("cmdCopyUnit", QStringLiteral("Copy unit"), QRect());
    auto* del = add_button("cmdDeleteUnit", QStringLiteral("Delete unit"), QRect());
    auto* transfer = add_button("cmdTransfer", QStringLiteral("Transfer element"), QRect());
    share_row({edit, copy, del, transfer}, QRect(4, 170, 244, 22));
    // There is nothing to transfer until lstUIforce_Click picks an element line, which enables the
    // button; disable_transfer() greys it again.
    transfer->setEnabled(false);
    auto* enter = add_button("cmdEnterCoord", QStringLiteral("Move to coord."), QRect(4, 196, 78, 22));
    auto* orders = add_button("cmdUnitOrders", QStringLiteral("Write orders"), QRect(84, 196, 78, 22));
    auto* hide = add_button("cmdHideUnit", QStringLiteral("Hide unit"), QRect(4, 222, 78, 22));
    auto* draw = add_button("cmdDrawArea", QStringLiteral("Draw  OP area"), QRect(84, 222, 78, 22));
    auto* clear = add_button("cmdClearArea", QStringLiteral("Clear OP area"), QRect(84, 248, 78, 22));

    // Passes the member pointer rather than a copy of the hook, so the hook is looked up at the
    // click and an owner may set it long after build(). take_shown_unit first gives up a pending
    // placement and makes the shown unit cur_unit; if that unit is gone, the hook is not called.
    const auto on_shown_unit = [this](QPushButton* b, std::function<void()> UnitInfoPanel::*command) {
        connect(b, &QPushButton::clicked, this, [this, command] {
            if (take_shown_unit()) (this->*command)();
        });
    };
    on_shown_unit(edit, &UnitInfoPanel::edit_unit);
    on_shown_unit(copy, &UnitInfoPanel::copy_unit);
    on_shown_unit(del, &UnitInfoPanel::delete_unit);
    on_shown_unit(hide, &UnitInfoPanel::hide_unit);
    // These four handlers call take_shown_unit themselves, some after a check of their own, so
    // they are connected without the wrapper.
    connect(transfer, &QPushButton::clicked, this, [this] { cmdTransfer_Click(); });
    connect(enter, &QPushButton::clicked, this, [this] { cmdEnterCoord_Click(); });
    connect(orders, &QPushButton::clicked, this, [this] { cmdUnitOrders_Click(); });
    connect(draw, &QPushButton::clicked, this, [this] { cmdDrawArea_Click(); });
    on_shown_unit(clear, &UnitInfoPanel::clear_aoo);

    build_compass();
}

// The option buttons are children of the Compass widget and therefore paint on top of its circle.
// The OptionGroup belongs to the panel object.
void UnitInfoPanel::build_compass() {
    caption(panel_, QStringLiteral("Orientation"), QRect(172, 194, 76, 14));
    auto* compass = new Compass(panel_);
    compass->setObjectName(QStringLiteral("picCompass"));
    compass->setGeometry(166, 208, 84, 75);

    // Element index = orientation value: N clockwise to NW, then G (no facing) in the middle.
    static const char* const kCaptions[9] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "G"};
    // Column and row of each option, in the same order as kCaptions. The index is what gets stored
    // in the unit's orientation, so both tables must change together and existing values must keep
    // their places.
    static const QPoint kCells[9] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 1}};
    optOrientation_ = new OptionGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* b = new QToolButton(compass);
        b->setObjectName(QStringLiteral("optOrientation%1").arg(i));
        b->setText(QString::fromLatin1(kCaptions[i]));
        b->setCheckable(true);
        // Cells of 28 x 25 fill the 84 x 75 compass exactly, with a one-pixel margin around each
        // button. SE, index 3, is cell (2, 2) and lands at (57, 51).
        b->setGeometry(kCells[i].x() * 28 + 1, kCells[i].y() * 25 + 1, 26, 23);
        optOrientation_->add(i, b);
    }
    // Selections made by show_unit_info may come through here too; optOrientation_Click drops them
    // while filling_ is set.
    optOrientation_->set_handler([this](int index) { optOrientation_Click(index); });
}

}  // namespace vimra
