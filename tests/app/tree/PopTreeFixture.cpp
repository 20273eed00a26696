#include "PopTreeFixture.h"

#include <QTest>

void PopTreeTest::Click(const std::string& text, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers) {
    TPopNode* node = NodeNamed(text);
    ASSERT_NE(node, nullptr) << text;
    const QModelIndex index = Model->IndexOf(node);
    View().scrollTo(index);
    const QRect rect = View().visualRect(index);
    ASSERT_TRUE(rect.isValid()) << text;
    QTest::mouseClick(View().viewport(), button, modifiers, rect.center());
}

void PopTreeTest::ClickSelect(const std::vector<std::string>& texts) {
    // A plain click on a node of a multiple selection keeps it: start from the root alone.
    Panel->SelectNode(PopTree.Root());
    for (size_t i = 0; i < texts.size(); ++i)
        Click(texts[i], Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}
