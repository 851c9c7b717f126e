#pragma once

#include "ui/Twips.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quirzo {

class Screen;

/// An indexed control array, `LabelScore(0)` to `LabelScore(5)`: controls of one kind sharing
/// a name, each placed by @p place from its index. Elements stand in index order above the
/// controls declared before the array.
///
///     ControlArray<Label> LabelScore{this, "LabelScore", 6,
///                                    [](int i) { return TwipsRect{120, 480 + 720 * i, 495, 375};
///                                    }};
///     LabelScore[2].Caption = "0";
template <class C> class ControlArray {
public:
    ControlArray(Screen* owner, const std::string& name, int count,
                 const std::function<TwipsRect(int)>& place) {
        for (int i = 0; i < count; ++i)
            items_.push_back(std::make_unique<C>(owner, name, place(i), i));
    }

    C& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const C& operator[](int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(items_.size()); }

    /// The same handler on every element, told the element's index.
    void onClick(const std::function<void(int)>& handler) {
        for (auto& c : items_)
            c->Click = [handler, i = c->index()] { handler(i); };
    }
    void onMouseMove(const std::function<void(int)>& handler) {
        for (auto& c : items_)
            c->MouseMove = [handler, i = c->index()] { handler(i); };
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<std::unique_ptr<C>> items_;
};

} // namespace quirzo
