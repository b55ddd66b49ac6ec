#include <cstdio>
int main() { std::puts("korvane " KORVANE_VERSION); return 0; }
