#pragma once
// The main window's menu tree. Every item is a QAction and every submenu a QMenu whose objectName
// is the control name, so handlers are connected and tests find items by name. The commands
// themselves are connected by the main window; the tree only carries captions, shortcut keys,
// separators and the check marks and enabled states items have when the window opens.

#include <QHash>
#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace vimra {

class MainMenu {
public:
    // Builds the whole tree into bar. Menus and actions are owned by the bar.
    explicit MainMenu(QMenuBar* bar);

    // The item or submenu of that control name; throws std::out_of_range for a name that is not
    // in the tree, so that a misspelt name shows itself at its first use.
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;

private:
    enum class Tick { None, Off, On };  // None: an item without a check mark

    QMenu* add_menu(QMenu* parent, const char* name, const char* caption);
    QAction* add_item(QMenu* menu, const char* name, const char* caption, const QKeySequence& key = {},
                      Tick tick = Tick::None);

    void build_file();
    void build_edit();
    void build_view();
    void build_tools();
    void build_reports();
    void build_help();

    QMenuBar* bar_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};

}  // namespace vimra
