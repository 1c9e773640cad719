/*
 * Builds a strip of tool buttons from a table, finds them by name and marks them as shaded. The
 * constructor makes one button per table row, with a picture or a short text, and fills buttons_
 * in table order for button() to search. Shading is stored on the button twice, as a palette
 * colour for the eye and as a property for is_shaded, so it should change only through set_shaded.
 */
#include "app/toolbar.h"

#include "platform/core/regular_file.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QToolButton>
#include <stdexcept>
#include <string>

namespace vimra {

namespace {

struct ButtonSpec {
    // Pixels from the left edge. A button at 1 ends at 34 and the next starts at 36, a gap of 2;
    // one at 106 ends at 139 and the next starts at 146, a new group.
    int left;
    // Lookup key and picture file name in one, so a rename also affects the callers of button()
    // and the picture folder.
    const char* name;
    const char* tooltip;
    const char* short_text;  // shown when the picture is missing
};

// Gaps wider than 2 pixels separate the groups.
constexpr ButtonSpec kButtons[] = {
    {1, "cmdLoadAll", "Load all data files (CTRL+L)", "Ld"},
    {36, "cmdSaveAll", "Save all data files (CTRL+S)", "Sv"},
    {71, "cmdSavemap", "Save map to file (CTRL+M)", "Map"},
    {106, "cmdSnapshot", "Save screenshot (CTRL+P)", "Scr"},
    {146, "cmdAddUnits", "Create new units (F1)", "Unit"},
    {181, "cmdLabel", "Add label (F2)", "Lbl"},
    {216, "cmdArrows", "Draw arrows (F3)", "Arr"},
    {251, "cmdObject", "Add objective (F4)", "Obj"},
    {286, "cmdFreedraw", "Draw map areas (F5)", "Area"},
    {322, "cmdPolyline", "Draw polylines (F6)", "Pol"},
    {365, "cmdZoomIn", "Zoom in (F7)", "Z+"},
    {400, "cmdZoomOut", "Zoom out (F8) ", "Z-"},
    {441, "cmdGrid", "Show/hide map grid", "Grid"},
    {476, "cmdUnitName", "Show/hide unit names", "Nam"},
    {511, "cmdOrientation", "Show/hide unit orientation", "Ori"},
    {546, "cmdShowOP", "Show/hide unit area of operations", "AO"},
    {581, "cmdWaypoints", "Show/hide unit waypoints", "WP"},
    {622, "cmdEdgescroll", "Enable/disable edgescrolling", "Edge"},
    {657, "cmdRangecheck", "Find range", "Rng"},
    {692, "cmdPathRange", "Find total path-range", "Path"},
    {727, "cmdFindCoord", "Find map coordinate", "Find"},
    {762, "cmdDateTime", "Set default date/time", "D/T"},
};

constexpr const char* kShadedProperty = "vimraShaded";

}  // namespace

Toolbar::Toolbar(const QString& picture_folder, QWidget* parent) : QWidget(parent) {
    setFixedSize(kWidth, kHeight);
    const QDir folder(picture_folder);
    for (const ButtonSpec& spec : kButtons) {
        // Owned by the toolbar as its parent; buttons_ only holds plain pointers.
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(spec.name));
        b->setToolTip(QString::fromLatin1(spec.tooltip));
        b->setGeometry(spec.left, kButtonTop, kButtonSize, kButtonSize);
        // The map window keeps the keyboard: its keys scroll the map and step through units.
        b->setFocusPolicy(Qt::NoFocus);
        const QPixmap picture = QPixmap::fromImage(
            read_regular_picture(folder.filePath(b->objectName() + QStringLiteral(".png"))));
        if (picture.isNull()) {
            b->setText(QString::fromLatin1(spec.short_text));
        } else {
            b->setIcon(QIcon(picture));
            // 33 - 6 = 27 pixels, which leaves 3 on each side of the picture.
            b->setIconSize(QSize(kButtonSize - 6, kButtonSize - 6));
        }
        set_shaded(b, false);
        buttons_.push_back(b);
    }
}

// The match is exact and case-sensitive. An unknown name throws instead of giving null, so callers
// can use the result unchecked.
QAbstractButton* Toolbar::button(const char* name) const {
    const QString wanted = QString::fromLatin1(name);
    for (QAbstractButton* b : buttons_)
        if (b->objectName() == wanted) return b;
    throw std::out_of_range(std::string("no toolbar button named ") + name);
}

void set_shaded(QAbstractButton* button, bool shaded) {
    // Colours come from the application's palette, because the button's own may still hold the
    // dark colour of an earlier call and could not give the normal one back.
    const QPalette system = QApplication::palette(button);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, system.color(shaded ? QPalette::Dark : QPalette::Button));
    button->setPalette(p);
    button->setProperty(kShadedProperty, shaded);
}

// A button that never went through set_shaded has no such property and counts as not shaded.
bool is_shaded(const QAbstractButton* button) { return button->property(kShadedProperty).toBool(); }

}  // namespace vimra
