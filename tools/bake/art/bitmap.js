/** RGBA pixels with premultiplied alpha, in rows from the top. */
export class Bitmap {
  constructor(width, height, pixels = Buffer.alloc(width * height * 4)) {
    this.width = width;
    this.height = height;
    this.pixels = pixels;
  }

  /** Copies `image` in, and repeats its edge pixels `margin` times so that filtering never reads a neighbour. */
  pasteExtruded(image, x, y, margin) {
    const rowBytes = image.width * 4;
    for (let row = -margin; row < image.height + margin; row++) {
      const from = Math.min(Math.max(row, 0), image.height - 1) * rowBytes;
      const to = ((y + row) * this.width + x) * 4;
      image.pixels.copy(this.pixels, to, from, from + rowBytes);
      this.pixels.fill(image.pixels.subarray(from, from + 4), to - margin * 4, to);
      this.pixels.fill(image.pixels.subarray(from + rowBytes - 4, from + rowBytes), to + rowBytes, to + rowBytes + margin * 4);
    }
  }

  /** Half the size, each pixel the mean of four. */
  halved() {
    const half = new Bitmap(this.width / 2, this.height / 2);
    const { pixels } = this;
    const rowBytes = this.width * 4;
    for (let row = 0, to = 0; row < half.height; row++) {
      for (let column = 0; column < half.width; column++) {
        const first = 2 * row * rowBytes + column * 8;
        for (let from = first; from < first + 4; from++)
          half.pixels[to++] = (pixels[from] + pixels[from + 4] + pixels[from + rowBytes] + pixels[from + rowBytes + 4] + 2) >> 2;
      }
    }
    return half;
  }

  /** Draws `image` over what is there. */
  blend(image, x, y) {
    for (let row = 0; row < image.height; row++) {
      for (let column = 0; column < image.width; column++) {
        const from = (row * image.width + column) * 4;
        const to = ((y + row) * this.width + x + column) * 4;
        const kept = 1 - image.pixels[from + 3] / 255;
        for (let channel = 0; channel < 4; channel++)
          this.pixels[to + channel] = Math.min(255, Math.round(image.pixels[from + channel] + this.pixels[to + channel] * kept));
      }
    }
  }
}
