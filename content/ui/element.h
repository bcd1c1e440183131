#pragma once

#include <string>

#include "content/ui/theme.h"
#include "engine/ui/widget.h"

namespace content {

namespace ui = engine::ui;

/// A widget under construction: a handle that is cheap to copy, and stands for its object wherever one is
/// wanted. It is for the builder's own function; what lives longer keeps a `Ref`.
class Element {
 public:
  explicit Element(engine::SceneObject& object) : _widget(&ui::Widget::Of(object)) {}

  engine::SceneObject& object() const { return _widget->object(); }
  ui::Widget& widget() const { return *_widget; }
  operator engine::SceneObject&() const { return object(); }
  operator engine::Ref<engine::SceneObject>() const { return object(); }

  template <class T, class... Args>
  T& Add(Args&&... arguments) const {
    return object().Add<T>(std::forward<Args>(arguments)...);
  }

 protected:
  void Resize(engine::Vec2 size) const;
  /// `side` is a unit step along one axis.
  void PlaceBeside(const Element& sibling, engine::Vec2 side, float gap) const;

 private:
  ui::Widget* _widget;
};

/// The placing calls, which every kind of element chains. Give the size before placing beside a sibling.
template <class Self>
class Placed : public Element {
 public:
  using Element::Element;

  Self Named(std::string name) const {
    object().SetName(std::move(name));
    return self();
  }
  /// It stays pinned where it is.
  Self Sized(float width, float height) const {
    Resize({width, height});
    return self();
  }
  /// `At(ui::kTopLeft, 20, -20)` puts its top left corner that far from its parent's.
  Self At(engine::Vec2 spot, float x = 0, float y = 0) const {
    widget().Pin(spot, {x, y}, widget().size());
    return self();
  }
  Self Filling(float marginX = 0, float marginY = 0) const {
    widget().Fill({marginX, marginY});
    return self();
  }
  /// Also covers what a wide window has on either side of the canvas.
  Self Bleeding() const {
    widget().SetBleeding(true);
    return self();
  }
  Self Hidden() const {
    object().SetActive(false);
    return self();
  }

  Self Below(const Element& sibling, float gap = theme::kGap) const {
    PlaceBeside(sibling, {0, -1}, gap);
    return self();
  }
  Self Above(const Element& sibling, float gap = theme::kGap) const {
    PlaceBeside(sibling, {0, 1}, gap);
    return self();
  }
  Self LeftOf(const Element& sibling, float gap = theme::kGap) const {
    PlaceBeside(sibling, {-1, 0}, gap);
    return self();
  }
  Self RightOf(const Element& sibling, float gap = theme::kGap) const {
    PlaceBeside(sibling, {1, 0}, gap);
    return self();
  }

 protected:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

/// An empty rectangle that holds others. It fills its parent until it is given a size.
class Box final : public Placed<Box> {
 public:
  Box(engine::SceneObject& parent, std::string name) : Placed(parent.AddChild(std::move(name))) {}
  /// For the root of a template.
  explicit Box(engine::SceneObject& object) : Placed(object) {}
};

/// A canvas with a canvas group.
Box Screen(engine::SceneObject& parent, std::string name, Order order);
/// Makes one of an existing object, such as the root of a template.
Box MakeScreen(engine::SceneObject& object, Order order);

/// Centres its children side by side, or one below the other.
Box Row(engine::SceneObject& parent, std::string name, float spacing = theme::kGap);
Box Column(engine::SceneObject& parent, std::string name, float spacing = theme::kGap);

}  // namespace content
