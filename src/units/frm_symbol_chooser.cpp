/*
 * Lets the user pick a tactical symbol in two steps and leaves the choice in cursize and cursymbol
 * for the opener to read. An echelon button sets cursize and refills the list from that folder's
 * list.txt; a click on a line loads the picture and, if that succeeds, sets cursymbol and shows
 * the preview on the side's colour. Neither Select nor Cancel sets a dialog result, so the two
 * strings carry the outcome.
 */
#include "units/frm_symbol_chooser.h"

#include "model/state.h"
#include "platform/core/codepage.h"
#include "platform/core/paths.h"
#include "platform/core/regular_file.h"
#include "platform/ui/option_group.h"
#include "platform/ui/ui_services.h"
#include "units/list_items.h"
#include "units/picture_file.h"
#include "units/symbol_path.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimra {

namespace {

// Ends in a backslash because folder names are appended bare, while file names bring their own
// leading one.
const QString kSymbolRoot = QStringLiteral("\\data\\pictures\\tacger\\");
constexpr qint64 kMaxListBytes = 1024 * 1024;

// A setting that does not hold a 32-bit integer falls back to the side's default colour.
std::int32_t side_colour(const State& s, bool bluefor) {
    const TaggedValue& v = bluefor ? s.bluefor_color : s.opfor_color;
    if (v.kind == TaggedValue::Kind::Int32) return v.i;
    return bluefor ? kBlueforDefault : kOpforDefault;
}

void paint_back(QWidget* w, std::int32_t colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, to_qcolor(colour));
    w->setPalette(p);
}

}  // namespace

// CustomizeWindowHint without further hints asks for none of the default title bar buttons.
FrmGerTac::FrmGerTac(State& state, bool bluefor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), s_(state), bluefor_(bluefor) {
    setObjectName(QStringLiteral("frmGerTac"));

    optEchelon_ = new OptionGroup(this);
    auto* echelons = new QGridLayout;
    const QStringList& folders = symbol_folders();
    // k is both the button's index and the position in symbol_folders(), which optEchelon_Click
    // relies on. Five buttons go in a row: k = 7 lands in row 1, column 2.
    for (int k = 0; k < folders.size(); ++k) {
        auto* b = new QPushButton(folders[k]);
        b->setObjectName(QStringLiteral("optEchelon(%1)").arg(k));
        optEchelon_->add(k, b, [this, k] { optEchelon_Click(k); });
        echelons->addWidget(b, k / 5, k % 5);
    }

    lstSymbols_ = new QListWidget;
    lstSymbols_->setObjectName(QStringLiteral("lstSymbols"));
    connect(lstSymbols_, &QListWidget::itemClicked, this, [this] { lstSymbols_Click(); });

    picPreview_ = new QLabel;
    picPreview_->setObjectName(QStringLiteral("picPreview"));
    // Without this the label would not paint the Window colour that paint_back sets.
    picPreview_->setAutoFillBackground(true);
    picPreview_->setFixedSize(33, 35);
    picPreview_->setAlignment(Qt::AlignCenter);
    paint_back(picPreview_, side_colour(s_, false));
    picPreview_->setVisible(false);

    cmdSelect_ = new QPushButton(QStringLiteral("Select"));
    cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect_->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(picPreview_);
    buttons->addStretch();
    buttons->addWidget(cmdSelect_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(echelons);
    layout->addWidget(lstSymbols_);
    layout->addLayout(buttons);
}

// The old preview is hidden because it shows a symbol of the folder chosen before.
void FrmGerTac::optEchelon_Click(int k) {
    cursize = symbol_folders()[k];
    picPreview_->setVisible(false);
    list_symbols(kSymbolRoot + cursize);
}

void FrmGerTac::list_symbols(const QString& folder) {
    lstSymbols_->clear();
    QFile file;
    if (open_regular_file(file, program_path(s_.app_path, folder + QStringLiteral("\\list.txt"))) !=
        RegularFile::Ok)
        return;
    // Anything beyond the first 1 MiB of the list is ignored.
    ListItems items(from_ansi(file.read(kMaxListBytes)));
    while (std::optional<QString> item = items.next()) {
        // List items lack the leading backslash that is_symbol_file requires. Passing it also
        // ensures at least five characters, so cutting four below is valid: "abc.gif" becomes
        // "abc".
        if (!is_symbol_file(u'\\' + *item)) continue;
        lstSymbols_->addItem(item->left(item->size() - 4));
    }
}

// A picture that fails to load returns before any member changes, so the earlier symbol and
// preview stay.
void FrmGerTac::lstSymbols_Click() {
    const QListWidgetItem* line = lstSymbols_->currentItem();
    if (line == nullptr) return;
    const QString file = u'\\' + line->text() + QStringLiteral(".gif");
    // Built apart from path, which is empty for a refused name, so that the message can still name
    // the file.
    const QString shown_path = program_path(s_.app_path, kSymbolRoot + cursize + file);
    const std::optional<QString> path = symbol_picture_path(s_.app_path, cursize, file, false);
    const LoadedPicture picture = path ? load_picture(*path) : LoadedPicture{};
    if (!path || !picture.ok()) {
        ui().message_box(QStringLiteral("Can't find the file ") + shown_path +
                             QStringLiteral("\nPlease check the filename."),
                         MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    picPreview_->setPixmap(QPixmap::fromImage(picture.image));
    cmdSelect_->setEnabled(true);
    cursymbol = file;
    const std::int32_t colour = side_colour(s_, bluefor_);
    paint_back(picPreview_, colour);
    if (on_symbol_colour) on_symbol_colour(colour);
    picPreview_->setVisible(true);
}

void FrmGerTac::cmdSelect_Click() { hide(); }

void FrmGerTac::cmdCancel_Click() {
    cursize.clear();
    cursymbol.clear();
    hide();
}

}  // namespace vimra
