#pragma once
// Property messages: questions the framework asks a view.

#include <cstdint>

namespace Properties {

class Message {
public:
    virtual ~Message() = default;
};

// The view's preferred size in universal units; a container proposes w and h, the view answers.
class SizePref : public Message {
public:
    std::int32_t w = 0;
    std::int32_t h = 0;
    bool fixedW = false;
    bool fixedH = false;
};

}  // namespace Properties
