#pragma once

namespace quirzo {

/// SDL with its picture and font libraries, initialised for as long as this object lives.
/// Only one may exist at a time; everything else of the platform layer needs one.
/// Audio is opened separately by `Sound`, so that a machine without sound still plays.
class SdlSystem {
public:
    /// @throws std::runtime_error when video, pictures or fonts cannot be initialised
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
};

} // namespace quirzo
