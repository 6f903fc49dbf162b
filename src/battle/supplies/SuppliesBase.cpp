#include "battle/supplies/SuppliesBase.h"

#include "engine/core/GameObject.h"
#include "foundation/pool/ObjectPooler.h"

void SuppliesBase::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }
