import { sourceBase } from '../../source';

/** The site's stream-server endpoint, on its base of the moment. */
export function animeAjaxUrl(): string {
  return `${sourceBase('otakudesu')}/wp-admin/admin-ajax.php`;
}
