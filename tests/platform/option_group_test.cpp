#include "platform/core/run_time_error.h"
#include "platform/ui/option_group.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace vimra {
namespace {

// Three options of each look; the log collects the group handler's indexes.
template <class Button>
class OptionGroupTest : public ::testing::Test {
protected:
    OptionGroupTest() {
        for (int i = 0; i < 3; ++i) {
            buttons_.push_back(new Button(QStringLiteral("opt%1").arg(i), &window_));
            group_.add(buttons_.back());
        }
        group_.set_handler([this](int index) { log_.push_back(index); });
    }
    void click(int index) { QTest::mouseClick(buttons_[index], Qt::LeftButton); }

    QWidget window_;
    std::vector<Button*> buttons_;
    OptionGroup group_;
    std::vector<int> log_;
};

using Looks = ::testing::Types<QRadioButton, QPushButton>;
TYPED_TEST_SUITE(OptionGroupTest, Looks);

TYPED_TEST(OptionGroupTest, CodeSelectionRunsTheHandlerOnlyForAnUnselectedOption) {
    EXPECT_EQ(this->group_.selected(), -1);
    this->group_.select(1);
    this->group_.select(1);
    this->group_.select(2);
    EXPECT_EQ(this->log_, (std::vector<int>{1, 2}));
    EXPECT_EQ(this->group_.selected(), 2);
    EXPECT_FALSE(this->buttons_[1]->isChecked());

    this->buttons_[0]->setChecked(true);  // the button's own setter is a code selection too
    EXPECT_EQ(this->log_, (std::vector<int>{1, 2, 0}));
}

TYPED_TEST(OptionGroupTest, EveryUserClickRunsTheHandlerOnce) {
    this->click(0);
    this->click(0);  // already selected: still a click, and it stays selected
    this->click(2);
    EXPECT_EQ(this->log_, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(this->group_.selected(), 2);
    EXPECT_TRUE(this->buttons_[2]->isChecked());
}

TYPED_TEST(OptionGroupTest, CanShowNoneSelectedWithoutRunningHandlers) {
    this->group_.select(0);
    this->group_.clear();
    EXPECT_EQ(this->group_.selected(), -1);
    for (auto* b : this->buttons_) EXPECT_FALSE(b->isChecked());
    this->group_.select(0);    // unselected again, so the handler runs again
    this->group_.deselect(1);  // not the selected one: nothing happens
    EXPECT_TRUE(this->group_.is_selected(0));
    this->group_.deselect(0);
    EXPECT_EQ(this->group_.selected(), -1);
    EXPECT_EQ(this->log_, (std::vector<int>{0, 0}));
}

TEST(OptionGroup, ExplicitIndexesAndOwnHandlers) {
    QWidget window;
    OptionGroup group;
    std::vector<QString> log;
    // Added out of index order, as a control array laid out by its captions.
    const int order[] = {4, 0, 1, 3, 2};
    for (int index : order) {
        auto* b = new QPushButton(QString::number(index), &window);
        group.add(index, b, [&log, index] { log.push_back(QStringLiteral("own %1").arg(index)); });
    }
    group.set_handler([&log](int index) { log.push_back(QStringLiteral("group %1").arg(index)); });
    group.select(3);
    EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("own 3"), QStringLiteral("group 3")}));
    EXPECT_EQ(group.button(3)->text(), QStringLiteral("3"));
    EXPECT_EQ(group.add(new QPushButton(&window)), 5);

    try {
        group.select(9);
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), err::kElementDoesNotExist);
    }
}

}  // namespace
}  // namespace vimra
