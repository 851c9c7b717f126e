#pragma once

#include <utility>

namespace quirzo {

/// Something whose look depends on its properties: told after any of them changes.
class PropertyOwner {
public:
    virtual void propertyChanged() = 0;

protected:
    ~PropertyOwner() = default;
};

/// A property of a control or screen, read and written as the screens' code reads them
/// (`LabelRound.Caption = "Round 2"`, `if (ImgStop.Visible) ...`, `ImgF.Left = X - 1250`).
/// Writing a different value tells the owner, which then redraws; writing the same value
/// does nothing.
template <class T> class Property {
public:
    explicit Property(PropertyOwner* owner, T value = T())
        : owner_(owner), value_(std::move(value)) {}
    Property(const Property&) = delete;

    Property& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            owner_->propertyChanged();
        }
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    template <class U> Property& operator+=(const U& d) { return *this = value_ + d; }
    template <class U> Property& operator-=(const U& d) { return *this = value_ - d; }

    friend bool operator==(const Property& p, const T& v) { return p.value_ == v; }

private:
    PropertyOwner* owner_;
    T value_;
};

} // namespace quirzo
