#pragma once
// Included at the end of MessagePackSerializer.h. The list type is written as the map of its
// storage: "_items" (the whole backing store), "_size", "_version", "_syncRoot" (always nil).
