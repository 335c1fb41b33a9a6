import "../modules/shapes" for Sides

class Units {
  static area(amount) { "%(amount) cm%(Sides / 2)" }
}
