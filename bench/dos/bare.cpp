// BARE.COM: the start-up and an empty main, the reference that a
// consultation's time in DOSBox is set beside.
int main() {
    return 0;
}
