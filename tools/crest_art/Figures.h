#pragma once
// The figures the crests are built of, each in the unit square of Shape.h.
#include "Shape.h"

namespace crest {

Shape OuterRing(); // the "丸に" ring
Shape InRing(const Shape& figure); // the figure shrunk into the ring, with the ring

Shape Tomoe(int count);
Shape Stars(int around, float aroundRadius, float centreRadius, float aroundDistance);
Shape ThreeStars();
Shape Bars(int count); // 引両
Shape SquareEyes(bool diamond); // 四つ目結 (diamond) and 平四つ目
Shape FlowerRhombus(); // 花菱
Shape SplitRhombus(); // 武田菱
Shape PineBarkRhombus(); // 松皮菱
Shape TortoiseShell();
Shape ThreeTortoiseShells();
Shape PlumBowl(); // 梅鉢
Shape Bellflower(); // 桔梗
Shape Cross();
Shape LinkedRings(); // 輪違い
Shape Shippo(); // 七宝
Shape BasketWeave(); // 籠目
Shape SnakeEye(); // 蛇の目
Shape Scales(); // 三つ鱗
Shape CartWheel(); // 源氏車
Shape ArrowWheel(); // 矢車
Shape Chrysanthemum(int petals);
Shape WellFrame(bool diamond); // 井桁 (diamond) and 井筒

} // namespace crest
