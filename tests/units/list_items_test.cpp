/*
 * Splits short texts with ListItems and checks the items that next() hands out until it returns an
 * empty optional.
 */
#include "units/list_items.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vimra {
namespace {

QStringList all_items(const QString& text) {
    ListItems items(text);
    QStringList out;
    while (auto item = items.next()) out << *item;
    return out;
}

// A run of line ends separates only once, so blank lines give no item, while two commas in a row
// enclose an empty one. Text between a closing quote and the next separator is dropped, and a
// missing closing quote ends the item at the end of the text.
TEST(ListItems, SeparatorsQuotesAndBlanks) {
    struct Case {
        const char* text;
        QStringList items;
    };
    const Case cases[] = {
        {"", {}},
        {"inf,arm\r\nart\nrecon\r\n",
         {QStringLiteral("inf"), QStringLiteral("arm"), QStringLiteral("art"), QStringLiteral("recon")}},
        {"  padded name  ,next", {QStringLiteral("padded name"), QStringLiteral("next")}},
        {"\"Mech, heavy\",x", {QStringLiteral("Mech, heavy"), QStringLiteral("x")}},
        {"\"quoted\" trailing,after", {QStringLiteral("quoted"), QStringLiteral("after")}},
        {"a,,b", {QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")}},
        {"a\r\n\r\n\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"\"open to the end", {QStringLiteral("open to the end")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(all_items(QString::fromLatin1(c.text)), c.items) << c.text;
    }
}

// The closing line end adds no empty item, and the end state holds on repeated calls.
TEST(ListItems, ReadingPastTheLastItemKeepsFailing) {
    ListItems items(QStringLiteral("only\r\n"));
    EXPECT_EQ(items.next(), QStringLiteral("only"));
    EXPECT_FALSE(items.next().has_value());
    EXPECT_FALSE(items.next().has_value());
}

}  // namespace
}  // namespace vimra
