#pragma once
// Makes the back key raise OnClickBackKey, unless a screen change is under way. Registered with the
// back-key manager from its start to its destruction.
#include "Core/Event.h"
#include "Framework/CustomBehaviour.h"

namespace game {

class AndroidBackKeyEventHandler : public CustomBehaviour {
public:
    engine::Event<> OnClickBackKey;

    bool IsCanExecute() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
