import { expect, it } from 'vitest';
import { DEFAULT_SOURCE_BASES, refreshSources } from '../../source';
import { serveSites } from '../testing/site-host';
import { animeAjaxUrl } from './endpoint';

it('the stream endpoint follows a base the sources file moves', async () => {
  serveSites(() => Response.json({ otakudesu: 'https://otakudesu.moved:8443/anime/frieren/' }));
  expect(animeAjaxUrl()).toBe(`${DEFAULT_SOURCE_BASES.otakudesu}/wp-admin/admin-ajax.php`);
  await expect(refreshSources()).resolves.toBe(true);
  expect(animeAjaxUrl()).toBe('https://otakudesu.moved:8443/wp-admin/admin-ajax.php');
});
