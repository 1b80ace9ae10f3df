// The type mark of the interface's own parts: layout, drawing and grouping components.
#pragma once

namespace engine {

/// Classes registered with TypeBuilder::Trait(kWidgetTrait) shape or draw a widget; a finger
/// passes over them to the nearest object that carries anything else (a button, a stick, a
/// game behaviour).
inline constexpr char kWidgetTrait[] = "widget";

}  // namespace engine
