// quorvant-cli entry point (placeholder until the command-line tool lands).
#include <cstdio>
int main() { std::fputs("usage: quorvant-cli MODEL [--rho TEXT] [--count TEXT] [--detailed] [--fill] [FILE [FILE2]]\n", stderr); return 2; }
