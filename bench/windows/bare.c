/* The reference of the Windows benchmark: a program that does nothing,
   built and run as quiravel.exe is. */
int main(void) {
    return 0;
}
