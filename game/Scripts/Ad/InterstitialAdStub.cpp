/*
 * Provides the one shared stub, built on the first Instance call.
 */
#include "Ad/InterstitialAdStub.h"

namespace game {

InterstitialAdStub& InterstitialAdStub::Instance()
{
    static InterstitialAdStub stub;
    return stub;
}

} // namespace game
