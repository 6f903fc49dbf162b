#pragma once
#include "foundation/singleton/SingletonObject.h"

// Owner of sequences started without a component of their own.
class CoroutineMananger : public SingletonObject<CoroutineMananger> {};
