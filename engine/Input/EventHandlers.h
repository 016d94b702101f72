#pragma once
// Every pointer-event interface; a component implements the ones it wants to receive. The event system
// delivers each event to the nearest object up the hierarchy that has a handler for it.
#include "Input/IBeginDragHandler.h"
#include "Input/IDragHandler.h"
#include "Input/IDropHandler.h"
#include "Input/IEndDragHandler.h"
#include "Input/IEventSystemHandler.h"
#include "Input/IInitializePotentialDragHandler.h"
#include "Input/IPointerClickHandler.h"
#include "Input/IPointerDownHandler.h"
#include "Input/IPointerEnterHandler.h"
#include "Input/IPointerExitHandler.h"
#include "Input/IPointerUpHandler.h"
#include "Input/IScrollHandler.h"
