/*
 * Checks that a checkable menu item's mark flips once per command, both through the action's
 * trigger and through a direct call of its handler.
 */
#include "platform/ui/menu_check.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace vimra {
namespace {

TEST(MenuCheck, EachCommandInvertsTheMarkOnce) {
    QMenu menu;
    QAction* item = menu.addAction(QStringLiteral("Objectives"));
    item->setCheckable(true);
    item->setChecked(true);
    std::vector<bool> seen;
    // toggle_check flips the mark itself, and Qt also flips a checkable action on trigger(), so
    // on_command has to keep the two from cancelling out.
    const auto handler = [&] { seen.push_back(toggle_check(item)); };
    on_command(item, handler);

    item->trigger();  // what the menu and the shortcut do
    EXPECT_FALSE(item->isChecked());
    handler();  // another command calling the handler directly
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(MenuCheck, ToggleMakesAnActionCheckable) {
    QAction plain(QStringLiteral("Map"));
    EXPECT_TRUE(toggle_check(&plain));
    EXPECT_TRUE(plain.isCheckable());
    EXPECT_FALSE(toggle_check(&plain));
}

}  // namespace
}  // namespace vimra
