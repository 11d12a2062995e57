// A room's link check runs nothing: linking it is the check (see Rooms.cmake).
int main() { return 0; }
