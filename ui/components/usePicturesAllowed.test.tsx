import { cleanup, render, screen, waitFor } from '@testing-library/react';
import type { ReactElement } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { holdSourceRequests } from '../source';
import { HeroBackdrop } from './HeroBackdrop';
import { PosterImage } from './PosterImage';

const PICTURE = 'https://anime.test/wp-content/uploads/frieren.jpg';

afterEach(() => {
  cleanup();
  holdSourceRequests(Promise.resolve());
});

describe('pictures from the sites', () => {
  it.each<[string, ReactElement]>([
    ['a poster', <PosterImage src={PICTURE} title="Frieren" />],
    ['a backdrop', <HeroBackdrop src={PICTURE}>Frieren</HeroBackdrop>],
  ])(
    '%s is asked for only once held source requests go out, and is not shown missing meanwhile',
    async (_, picture) => {
      let open: () => void = () => undefined;
      holdSourceRequests(new Promise<void>((done) => (open = done)));
      const { container } = render(picture);
      expect(container.querySelector('img')).toBeNull();
      expect(screen.queryByLabelText('Poster tidak tersedia')).toBeNull();
      open();
      await waitFor(() => expect(container.querySelector('img')?.getAttribute('src')).toBe(PICTURE));
    },
  );
});
