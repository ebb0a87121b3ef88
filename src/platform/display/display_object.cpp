#include "platform/display/display_object.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/core/handle.h"
#include "platform/display/effect_layer.h"
#include "platform/display/sprite.h"

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    pivotX = center.x;
    pivotY = center.y;
}

std::string DisplayObject::className() const {
    if (!className_.empty()) {
        return className_;
    }
    const Handle<char, std::free> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr));
    const std::string qualified = demangled ? demangled.get() : "";
    return qualified.substr(qualified.rfind(':') + 1);
}

Stage* DisplayObject::stage() const {
    return stage_;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void DisplayObject::removeFromParent(bool andDispose) {
    const auto running = keepAlive(*this);
    if (parent_) {
        parent_->removeChild(*this);
    }
    if (andDispose) {
        dispose();
    }
}

void DisplayObject::dispose() {
    const auto running = keepAlive(*this);
    if (parent_) {
        parent_->removeChild(*this);
    }
    effects_.reset();
    EventDispatcher::dispose();
}

Matrix DisplayObject::transform() const {
    Matrix matrix{scaleX, 0, 0, scaleY, -pivotX * scaleX, -pivotY * scaleY};
    if (rotation != 0) {
        matrix = matrix.then(Matrix::rotation(rotation));
    }
    matrix.tx += x;
    matrix.ty += y;
    return matrix;
}

Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix matrix;
    const DisplayObject* reached = this;
    for (; reached != space && reached->parent_; reached = reached->parent_) {
        matrix = matrix.then(reached->transform());
    }
    return reached == space || !space ? matrix
                                      : matrix.then(space->transformTo(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point point) const {
    return transformTo(nullptr).apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return transformTo(nullptr).inverted().apply(point);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    return transformTo(space).apply(localBounds());
}

double DisplayObject::width() const {
    return transform().apply(localBounds()).width;
}

double DisplayObject::height() const {
    return transform().apply(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    if (const double unscaled = localBounds().width; unscaled > 0) {
        scaleX = width / unscaled;
    }
}

void DisplayObject::setHeight(double height) {
    if (const double unscaled = localBounds().height; unscaled > 0) {
        scaleY = height / unscaled;
    }
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(DrawList& list, const DrawState& parentState) const {
    if (!shown() || !(alpha > 0)) {
        return;
    }
    renderContent(list, {.transform = transform().then(parentState.transform),
                         .alpha = parentState.alpha * std::min(alpha, 1.0),
                         .blend = blendMode == BlendMode::Inherit ? parentState.blend : blendMode,
                         .clip = parentState.clip});
}

void DisplayObject::renderContent(DrawList& list, const DrawState& state) const {
    if (filters.empty() && brightness == 0 && !cacheAsBitmap) {
        effects_.reset();
        draw(list, state);
        return;
    }
    if (!effects_) {
        effects_ = std::make_unique<EffectLayer>();
    }
    const double density = effects_->densityFor(state.transform);
    DrawList content;
    draw(content, {.transform = Matrix::scaling(density, density)});
    drawTexture(list, snapped(state, density),
                effects_->render(std::move(content), density, filters, brightness));
}

EventDispatcher* DisplayObject::bubbleTarget() const {
    return parent_;
}

}  // namespace platform
