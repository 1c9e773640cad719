/*
 * Shows five sunken labels side by side and gives access to their texts by panel number. The
 * constructor makes the labels as children of the bar; resizeEvent alone places them.
 */
#include "app/status_bar.h"

#include <QFrame>
#include <QLabel>

namespace vimra {
namespace {
// Widths of panels 1 to 4; panel 5 takes the rest.
constexpr std::array<int, 4> kPanelWidths = {260, 260, 120, 230};
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sbarMap"));
    QFont f = font();
    f.setBold(false);
    setFont(f);
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("sbarMapPanel%1").arg(i + 1));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setIndent(4);
        label->setTextFormat(Qt::PlainText);  // unit names are the user's, shown as typed
        panels_[static_cast<std::size_t>(i)] = label;
    }
}

void StatusBar::set_panel(int panel, const QString& text) {
    // The array counts from 0, so panel 5 is panels_[4]; a number outside 1 to 5 is ignored.
    if (panel < 1 || panel > 5) return;
    panels_[static_cast<std::size_t>(panel - 1)]->setText(text);
}

QString StatusBar::panel(int panel) const {
    if (panel < 1 || panel > 5) return {};
    return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

void StatusBar::resizeEvent(QResizeEvent*) {
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        // In a bar 1000 wide the panels start at 0, 260, 520, 640 and 870, and the last gets 130.
        // Each label is 2 pixels narrower than its share, which leaves a gap.
        const int w = i < 4 ? kPanelWidths[static_cast<std::size_t>(i)] : std::max(0, width() - x);
        panels_[static_cast<std::size_t>(i)]->setGeometry(x, 1, w - 2, height() - 2);
        x += w;
    }
}

}  // namespace vimra
