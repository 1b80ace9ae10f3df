/*
 * Turns a running index over the shown children into a column and a row, and writes each child's
 * rectangle from it. Nothing is kept between calls.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(GridLayout);

void GridLayout::Reflect(TypeBuilder<GridLayout>& t) {
  t.Trait(kWidgetTrait);
  t.Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("padding", &GridLayout::padding)
      .Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange(float width) const {
  int perRow = columns;
  if (perRow <= 0) {
    float step = cellSize.x + spacing.x;
    // The last cell needs no gap after it, so one spacing is added back: width 350, padding 20,
    // cells 100 and spacing 10 give 340 / 110, three cells.
    perRow = step > 0 ? static_cast<int>(std::floor((width - padding.x + spacing.x) / step)) : 1;
  }
  // A width below one cell gives 0 or less, which would break the division below.
  perRow = std::max(1, perRow);
  int index = 0;
  for (Transform* child : transform().children()) {
    GameObject* o = child->gameObject();
    RectTransform* rt = o->GetComponent<RectTransform>();
    // Skipped children do not advance `index`, so they leave no gap.
    if (!o->activeSelf() || !rt) continue;
    int col = index % perRow, row = index / perRow;
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = cellSize;
    rt->SetAnchoredPosition({padding.x + col * (cellSize.x + spacing.x), -(padding.y + row * (cellSize.y + spacing.y))});
    ++index;
  }
}

}  // namespace engine
