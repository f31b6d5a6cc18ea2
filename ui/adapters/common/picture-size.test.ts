import { describe, expect, it } from 'vitest';
import { posterOf } from './text';
import { POSTER_WIDTH, sizedPicture, srcsetChoice } from './picture-size';

describe('a picture at the size a poster needs', () => {
  it.each([
    // A WordPress copy smaller than needed gives way to the upload itself; a large enough one stays.
    [
      'https://otakudesu.blog/wp-content/uploads/2025/12/Frieren-S2-150x220.jpg',
      'https://otakudesu.blog/wp-content/uploads/2025/12/Frieren-S2.jpg',
    ],
    [
      'https://oploverz.am/wp-content/uploads/2025/01/kimi-no-na-wa-768x1086.webp',
      'https://oploverz.am/wp-content/uploads/2025/01/kimi-no-na-wa-768x1086.webp',
    ],
    // Only uploads are WordPress copies: a name that merely looks sized is left alone.
    ['https://otakudesu.blog/img/banner-150x220.jpg', 'https://otakudesu.blog/img/banner-150x220.jpg'],
    // Hosts that scale on request are asked for the width, in the picture's own proportions.
    [
      'https://i0.wp.com/oploverz.am/wp-content/uploads/2025/10/reze.jpg?resize=247,350',
      'https://i0.wp.com/oploverz.am/wp-content/uploads/2025/10/reze.jpg?resize=420,595',
    ],
    [
      'https://thumbnail.komiku.org/uploads/manga/frieren/cover.jpg?resize=450,235&quality=60',
      'https://thumbnail.komiku.org/uploads/manga/frieren/cover.jpg?resize=450,235&quality=60',
    ],
    [
      'https://thumbnail.komiku.org/uploads/manga/frieren/cover.jpg?w=300',
      'https://thumbnail.komiku.org/uploads/manga/frieren/cover.jpg?w=420',
    ],
    // Another host's parameters mean nothing known.
    ['https://cdn.example/poster.jpg?resize=100,140', 'https://cdn.example/poster.jpg?resize=100,140'],
    [
      'https://oploverz.am/wp-content/uploads/2025/01/thumb.jpg',
      'https://oploverz.am/wp-content/uploads/2025/01/thumb.jpg',
    ],
  ])('%s', (address, expected) => expect(sizedPicture(address)).toBe(expected));

  it('leaves what is no address as it is', () => {
    expect(sizedPicture(null)).toBeNull();
    expect(sizedPicture('not a url')).toBe('not a url');
  });

  it('takes the width it is given', () => {
    expect(sizedPicture('https://i1.wp.com/a.test/p.jpg?resize=200,300', 800)).toBe(
      'https://i1.wp.com/a.test/p.jpg?resize=800,1200',
    );
  });
});

describe('the candidate of a srcset', () => {
  it.each([
    ['a-150.jpg 150w, a-300.jpg 300w, a-768.jpg 768w, a-1024.jpg 1024w', 'a-768.jpg'],
    ['a-1024.jpg 1024w, a-150.jpg 150w', 'a-1024.jpg'],
    ['a-150.jpg 150w, a-300.jpg 300w', 'a-300.jpg'],
    ['a.jpg, a@2x.jpg 2x, a@1.5x.jpg 1.5x', 'a@2x.jpg'],
    [
      'https://i0.wp.com/x.test/p.jpg?resize=150,220 150w, https://i0.wp.com/x.test/p.jpg?resize=450,660 450w',
      'https://i0.wp.com/x.test/p.jpg?resize=450,660',
    ],
    ['', null],
    ['a.jpg 2q', null],
  ])('%s', (srcset, expected) => expect(srcsetChoice(srcset)).toBe(expected));

  it('serves a card: its srcset first, then a lazy source, then src, at the poster width', () => {
    const card = (attributes: string) => {
      const holder = document.createElement('div');
      holder.innerHTML = `<img ${attributes}>`;
      return holder.querySelector('img');
    };
    const upload = 'https://otakudesu.blog/wp-content/uploads/2025/04/Boruto';
    expect(
      posterOf(card(`src="${upload}-150x220.jpg" srcset="${upload}-150x220.jpg 150w, ${upload}-450x660.jpg 450w"`)),
    ).toBe(`${upload}-450x660.jpg`);
    expect(posterOf(card(`src="/lazy.gif" data-src="${upload}-150x220.jpg"`))).toBe(`${upload}.jpg`);
    expect(posterOf(card(`src="${upload}-${POSTER_WIDTH}x600.jpg"`))).toBe(`${upload}-${POSTER_WIDTH}x600.jpg`);
    expect(posterOf(card('src="/relative.jpg"'))).toBe('');
  });
});
