// Under the program's application object the controls take the design's face, resolved to one
// with the same widths, and the captions laid out for it fit their controls.

#include "app/frm_map.h"
#include "model/state.h"
#include "platform/ui/scripted_ui_services.h"
#include "support/main_window.h"
#include "units/frm_addunits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <memory>

namespace vimra {
namespace {

TEST(DesignFonts, ArialAndMsSansSerifResolveToTheirMetricTwin) {
    // Without the twin installed the lookups below would give some other family, so the test skips
    // instead of failing.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        GTEST_SKIP() << "Liberation Sans is not installed (scripts/deps.sh installs it)";
    // QFontInfo tells the family really chosen; QFont::family() would only repeat the name asked
    // for.
    for (const char* face : {"Arial", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(face))).family(), QStringLiteral("Liberation Sans"))
            << face;
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    // At 96 dots per inch this is 8.25 * 96 / 72 = 11 pixels.
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 8.25);
}

using DesignFontsWindow = testing_units::MainWindowTest;

TEST_F(DesignFontsWindow, CaptionsOfTheAddUnitDialogAndTheUnitPanelFit) {
    QWidget* panel = w->findChild<QWidget*>(QStringLiteral("picUnitInfo"));
    ASSERT_NE(panel, nullptr);
    // The loop below passes over buttons that are not visible, so a root left hidden would have
    // none of its captions measured.
    panel->show();
    FrmAddunits& dialog = w->frmAddunits();
    dialog.show();
    QApplication::processEvents();
    for (QWidget* root : {panel, static_cast<QWidget*>(&dialog)}) {
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty() || !b->isVisible()) continue;
            // The ampersand marks the shortcut letter and takes no width: "&Add" is measured as
            // "Add", in the button's own font. A caption exactly as wide as its button still
            // passes.
            const int needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
            EXPECT_LE(needed, b->width())
                << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
        }
    }
}

}  // namespace
}  // namespace vimra
