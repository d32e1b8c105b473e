/* xframe: the moment a picture is on the X screen, seen from outside as the child sees it: whole
 * rows of the root window sampled about every millisecond.
 *
 *   xframe look ROWS
 *       prints the rows (comma-separated y values) as they stand now, one "y x rrggbb" line a
 *       pixel. Rows looked at several times and compared show what blinks.
 *   xframe click X Y MS REF
 *       moves the pointer to X, Y, then presses and releases the left button, as a child's click
 *       (XTest, as xdotool gives it), and samples the rows until they show the reference REF or
 *       MS milliseconds pass; prints "frame <ms>", counted from the press, or -1; -2 when the
 *       rows showed the reference already before the click.
 *   xframe time MS REF -- PROGRAM [ARG]...
 *       runs the program until the rows show the reference REF (a file of "y x rrggbb" lines:
 *       the pixels of the settled picture that stand still), or MS milliseconds pass ("-" for
 *       REF: not at all), and prints, each on a line of its own:
 *         pid <n>       of the program
 *         exec <ns>     the real-time clock just before the exec
 *         change <ms>   the first moment any sampled pixel differs from the screen before, or -1
 *         frame <ms>    the first moment every reference pixel is as in REF, or -1
 *         samples <n> <mean ms between samples>
 *       The program then runs on; a SIGTERM to xframe is passed on to it, and xframe ends when
 *       it does. The program's standard error is xframe's.
 * Build: cc -O2 -o xframe xframe.c -lX11 -l:libXtst.so.6 (libx11-dev; libXtst comes with
 * xdotool, and its two functions used are declared here, so its headers are not needed). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int XTestFakeMotionEvent(Display*, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display*, unsigned int button, Bool press, unsigned long delay);

static long long ns_of(clockid_t c) {
  struct timespec t;
  clock_gettime(c, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

#define MAX_ROWS 64
static int rows[MAX_ROWS], nrows, width;
static unsigned long* pixels; /* nrows x width, the last sample */
static volatile pid_t child;

/* The screen may change its size while it is watched (a program that switches the display
 * mode): each sample reads the rows as wide as the screen is then, the rest counting as black. */
static void sample(Display* d, Window root) {
  Window r0;
  int x0, y0;
  unsigned w = 0, h = 0, border, depth;
  XGetGeometry(d, root, &r0, &x0, &y0, &w, &h, &border, &depth);
  const int now = (int)w < width ? (int)w : width;
  for (int r = 0; r < nrows; ++r) {
    XImage* img = rows[r] < (int)h ? XGetImage(d, root, 0, rows[r], (unsigned)now, 1, AllPlanes, ZPixmap) : NULL;
    for (int x = 0; x < width; ++x) pixels[r * width + x] = img && x < now ? (XGetPixel(img, x, 0) & 0xFFFFFF) : 0;
    if (img) XDestroyImage(img);
  }
}

static int ignore_error(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

static int row_index(int y) {
  for (int r = 0; r < nrows; ++r)
    if (rows[r] == y) return r;
  if (nrows == MAX_ROWS) return -1;
  rows[nrows] = y;
  return nrows++;
}

static void pass_on(int sig) {
  if (child > 0) kill(child, sig);
}

static int wait_child(void) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/* Reads a reference file: which pixels must show which colour. */
static int nref, *ref_row, *ref_x;
static unsigned long* ref_px;

static int read_reference(const char* file) {
  FILE* f = fopen(file, "r");
  if (!f) {
    perror("xframe: reference");
    return 0;
  }
  int y, x, r, cap = 0;
  unsigned long p;
  while (fscanf(f, "%d %d %lx", &y, &x, &p) == 3) {
    if ((r = row_index(y)) < 0 || x < 0 || x >= width) continue;
    if (nref == cap) {
      cap = cap ? 2 * cap : 1024;
      ref_row = realloc(ref_row, cap * sizeof *ref_row);
      ref_x = realloc(ref_x, cap * sizeof *ref_x);
      ref_px = realloc(ref_px, cap * sizeof *ref_px);
    }
    ref_row[nref] = r, ref_x[nref] = x, ref_px[nref] = p, ++nref;
  }
  fclose(f);
  if (!nref) fprintf(stderr, "xframe: %s names no pixels\n", file);
  return nref > 0;
}

static int shows_reference(void) {
  for (int i = 0; i < nref; ++i)
    if (pixels[ref_row[i] * width + ref_x[i]] != ref_px[i]) return 0;
  return 1;
}

/* Waits until about a millisecond has passed since `t`, when the last sample began. */
static void pace(long long t) {
  const long long next = t + 1000000LL, now = ns_of(CLOCK_MONOTONIC);
  if (next > now) usleep((useconds_t)((next - now) / 1000));
}

static int usage(void) {
  fprintf(stderr,
          "usage: xframe look ROWS | xframe click X Y MS REF | xframe time MS REF -- PROGRAM [ARG]...\n");
  return 2;
}

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const char* mode = argv[1];
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xframe: no display\n");
    return 2;
  }
  Window root = DefaultRootWindow(d);
  XSetErrorHandler(ignore_error);
  width = DisplayWidth(d, DefaultScreen(d));

  if (strcmp(mode, "look") == 0) {
    for (char* s = strtok(argv[2], ","); s; s = strtok(NULL, ",")) row_index(atoi(s));
    pixels = malloc((size_t)nrows * width * sizeof *pixels);
    sample(d, root);
    for (int r = 0; r < nrows; ++r)
      for (int x = 0; x < width; ++x) printf("%d %d %06lx\n", rows[r], x, pixels[r * width + x]);
    return 0;
  }

  if (strcmp(mode, "click") == 0) {
    if (argc != 6 || !read_reference(argv[5])) return usage();
    const long long span = atoll(argv[4]) * 1000000LL;
    pixels = malloc((size_t)nrows * width * sizeof *pixels);
    XTestFakeMotionEvent(d, -1, atoi(argv[2]), atoi(argv[3]), 0);
    XSync(d, False);
    usleep(100000); /* the pointer has come to rest over the button */
    sample(d, root);
    if (shows_reference()) { /* nothing to wait for: the screen was not left */
      printf("frame -2\n");
      return 0;
    }
    const long long t0 = ns_of(CLOCK_MONOTONIC);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XSync(d, False);
    long long t, frame = -1;
    while ((t = ns_of(CLOCK_MONOTONIC)) - t0 < span) {
      sample(d, root);
      if (shows_reference()) {
        frame = t - t0;
        break;
      }
      pace(t);
    }
    printf("frame %.2f\n", frame < 0 ? -1.0 : frame / 1e6);
    return 0;
  }

  const int watch = argc > 3 && strcmp(argv[3], "-") != 0;
  if (strcmp(mode, "time") != 0 || argc < 6 || strcmp(argv[4], "--") != 0 || (watch && !read_reference(argv[3])))
    return usage();
  const long long span = atoll(argv[2]) * 1000000LL;
  const size_t bytes = (size_t)nrows * width * sizeof *pixels;
  pixels = malloc(bytes ? bytes : 1);
  unsigned long* before = malloc(bytes ? bytes : 1);
  if (watch) sample(d, root);
  memcpy(before, pixels, bytes);

  signal(SIGTERM, pass_on);
  signal(SIGINT, pass_on);
  fflush(stdout);
  const long long exec_real = ns_of(CLOCK_REALTIME), t0 = ns_of(CLOCK_MONOTONIC);
  child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    perror("xframe: exec");
    _exit(127);
  }
  printf("pid %d\nexec %lld\n", (int)child, exec_real);
  fflush(stdout);

  long long change = -1, frame = -1, n = 0, t = t0;
  int ended = 0;
  while (watch && (t = ns_of(CLOCK_MONOTONIC)) - t0 < span) {
    sample(d, root);
    ++n;
    if (change < 0 && memcmp(before, pixels, bytes) != 0) change = t - t0;
    if (shows_reference()) {
      frame = t - t0;
      break;
    }
    if (waitpid(child, NULL, WNOHANG) == child) {
      ended = 1;
      break;
    }
    pace(t);
  }
  printf("change %.2f\nframe %.2f\nsamples %lld %.2f\n", change < 0 ? -1.0 : change / 1e6,
         frame < 0 ? -1.0 : frame / 1e6, n, n ? (t - t0) / 1e6 / (double)n : 0.0);
  fflush(stdout);
  XCloseDisplay(d);
  return ended ? 1 : wait_child();
}
