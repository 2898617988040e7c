#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace qv {

/// A list of what a test saw, such as the alerts shown or the requests sent. Reading an item that is not
/// there fails the test and gives a blank item, so that a client that did less than expected fails the test
/// instead of crashing the program and every test after it.
///
///     EXPECT_EQ(popups.titles.last(), "Error"); // fails, with no title, rather than crash
template <class List>
class Recorded : public List {
public:
    using Item = typename List::value_type;

    using List::List;
    Recorded(List list) : List(std::move(list)) {}

    Item first() const { return _item(0, "first"); }
    Item front() const { return _item(0, "first"); }
    Item last() const { return _item(qsizetype(this->size()) - 1, "last"); }
    Item back() const { return _item(qsizetype(this->size()) - 1, "last"); }
    Item operator[](qsizetype index) const { return _item(index, "indexed"); }
    Item at(qsizetype index) const { return _item(index, "indexed"); }

private:
    Item _item(qsizetype index, const char* which) const
    {
        if (index >= 0 && index < qsizetype(this->size()))
            return *(this->begin() + index);
        ADD_FAILURE() << "read the " << which << " item (" << index << ") of " << this->size();
        return _blank();
    }

    static Item _blank()
    {
        // A pointer to a blank item, so that reading through it cannot crash either.
        if constexpr (requires { typename Item::element_type; })
            return std::make_shared<typename Item::element_type>();
        else
            return Item();
    }
};

} // namespace qv
