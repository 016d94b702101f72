/*
 * Moves a lit position round the ring at ten dots per second and dims each dot by how far it
 * trails behind that position.
 */
#include "Controllers/Overlay/OverlayLoadingIndicatorController.h"

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "UI/Graphic.h"

#include <cmath>

namespace game {
namespace {
constexpr float DotsPerSecond = 10;
constexpr float DimmestAlpha = 0.2f;
} // namespace

void OverlayLoadingIndicatorController::Show() { gameObject().SetActive(true); }

void OverlayLoadingIndicatorController::Hide() { gameObject().SetActive(false); }

void OverlayLoadingIndicatorController::Update()
{
    const auto count = static_cast<float>(dots.size());
    if (count == 0)
        return;
    turn = std::fmod(turn + DotsPerSecond * engine::Time::unscaledDeltaTime(), count);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i])
            continue;
        // Adding count keeps the dividend positive for dots ahead of turn. With 8 dots and turn 1,
        // dot 6 is (1 - 6 + 8) = 3 behind, so its alpha is 0.2 + 0.8 * (1 - 3/8) = 0.7.
        const float behind = std::fmod(turn - static_cast<float>(i) + count, count);
        engine::Color color = dots[i]->color();
        color.a = DimmestAlpha + (1 - DimmestAlpha) * (1 - behind / count);
        dots[i]->SetColor(color);
    }
}

} // namespace game
