// The desktop program `quorrin`.
#include <cstdio>

int main()
{
    std::puts("quorrin: the engine is not built yet");
    return 0;
}
