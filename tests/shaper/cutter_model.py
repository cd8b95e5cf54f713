#!/usr/bin/env python3
# An independent model of a spur pinion-type cutter and its engagement with a
# gear, written from the geometry (not from the program): tip thickness,
# working pressure angle, centre distance, root diameter, the largest tip
# rounding and the tangency of a given rounding, found by plain root searches.
import math

def inv(a):
    return math.tan(a) - a

def inv_inverse(q):
    a = 0.5
    for _ in range(100):
        a -= (inv(a) - q) / (math.tan(a) ** 2)
    return a

def bisect(f, lo, hi, n=200):
    flo = f(lo)
    for _ in range(n):
        mid = (lo + hi) / 2
        fm = f(mid)
        if (fm > 0) == (flo > 0):
            lo, flo = mid, fm
        else:
            hi = mid
    return (lo + hi) / 2

class Cutter:
    def __init__(self, Z0, X0, Ha0, Mn=1.0, an_deg=20.0):
        self.Z0, self.X0, self.Ha0, self.Mn = Z0, X0, Ha0, Mn
        self.an = math.radians(an_deg)
        self.r0 = Mn * Z0 / 2
        self.rb0 = self.r0 * math.cos(self.an)
        self.ra0 = self.r0 + Mn * (Ha0 + X0)
        self.psi0 = (math.pi / 2 + 2 * X0 * math.tan(self.an)) / Z0 + inv(self.an)

    def half_angle(self, r):  # polar angle of the right flank from the tooth centre line
        return self.psi0 - inv(math.acos(self.rb0 / r))

    def flank(self, r):
        t = self.half_angle(r)
        return (r * math.cos(t), r * math.sin(t))

    def tip_thickness(self):
        t = self.half_angle(self.ra0)
        return t, 2 * self.ra0 * math.sin(t)

    def inward_normal(self, r):
        h = 1e-6
        x1, y1 = self.flank(r - h)
        x2, y2 = self.flank(r + h)
        tx, ty = x2 - x1, y2 - y1
        n = math.hypot(tx, ty)
        tx, ty = tx / n, ty / n
        # the tooth lies on the side of the centre line (y smaller)
        nx, ny = ty, -tx
        if ny > 0:
            nx, ny = -nx, -ny
        return nx, ny

    def dist_to_flank(self, cx, cy):
        # distance from a point to the flank, by a fine search then golden refinement
        lo, hi = self.rb0 * (1 + 1e-12), self.ra0 * 1.2
        f = lambda r: math.hypot(self.flank(r)[0] - cx, self.flank(r)[1] - cy)
        best = min((f(lo + (hi - lo) * k / 4000), k) for k in range(4001))
        k = best[1]
        a = lo + (hi - lo) * max(k - 1, 0) / 4000
        b = lo + (hi - lo) * min(k + 1, 4000) / 4000
        g = (math.sqrt(5) - 1) / 2
        for _ in range(200):
            c = b - g * (b - a)
            d = a + g * (b - a)
            if f(c) < f(d):
                b = d
            else:
                a = c
        return f((a + b) / 2)

    def rho_max(self):
        # circle centred on the centre line at ra0 - rho, tangent to the tip circle
        # and to both flanks
        return bisect(lambda rho: self.dist_to_flank(self.ra0 - rho, 0) - rho, 1e-6, self.ra0 - self.rb0)

    def rounding(self, rho):
        R0 = self.ra0 - rho
        def centre(r):
            x, y = self.flank(r)
            nx, ny = self.inward_normal(r)
            return x + rho * nx, y + rho * ny
        rt = bisect(lambda r: math.hypot(*centre(r)) - R0, self.rb0 + 1e-3, self.ra0)
        cx, cy = centre(rt)
        return rt, math.atan2(cy, cx)

def engagement(z, x, s, Z0, X0, Mn=1.0, an_deg=20.0):
    an = math.radians(an_deg)
    invw = inv(an) + 2 * (x + s * X0) * math.tan(an) / (z + s * Z0)
    aw = inv_inverse(invw)
    a0 = Mn * (z + s * Z0) / 2
    A = a0 * math.cos(an) / math.cos(aw)
    return math.degrees(aw), a0, A

if __name__ == "__main__":
    c = Cutter(25, 0, 1.25)
    th, s = c.tip_thickness()
    print("tip Z0=25 X0=0 Ha0=1.25: theta_a %.9f  s %.9f" % (th, s))
    for (Z0, X0, Ha0) in [(25, 0, 1.25), (40, 0.2, 1.25), (16, -0.1, 1.3)]:
        c = Cutter(Z0, X0, Ha0)
        print("rho_max Z0=%g X0=%g Ha0=%g: %.9f" % (Z0, X0, Ha0, c.rho_max()))
    for (Z0, X0, Ha0, rho) in [(25, 0, 1.25, 0.2), (40, 0.2, 1.25, 0.3), (16, -0.1, 1.3, 0.1)]:
        c = Cutter(Z0, X0, Ha0)
        rt, tau = c.rounding(rho)
        print("rounding Z0=%g X0=%g Ha0=%g rho=%g: rt %.10f tau0 %.10f" % (Z0, X0, Ha0, rho, rt, tau))
    for (z, x, s, Z0, X0) in [(30, 0.3, 1, 25, 0.1), (60, 0.2, -1, 25, 0.1), (30, 0, 1, 25, 0)]:
        aw, a0, A = engagement(z, x, s, Z0, X0)
        ra0 = Z0 / 2 + 1.25 + X0
        print("engagement z=%g x=%g s=%g Z0=%g X0=%g: alfa_tw %.9f a0 %.9f A %.9f Df %.9f" %
              (z, x, s, Z0, X0, aw, a0, A, 2 * A - s * 2 * ra0))
