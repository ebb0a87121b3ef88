#pragma once

namespace game {

/// A screen or a widget: built once, and torn down once.
class IForm {
public:
    virtual ~IForm() = default;

    virtual void destroy() = 0;
    virtual void create() = 0;
};

}  // namespace game
