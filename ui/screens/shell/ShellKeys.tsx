import { useEffect, useState } from 'react';
import { useLocation } from 'react-router-dom';
import { KeyListDialog } from '../../components/keys/KeyListDialog';
import { isInModal, isTextEntry, keyAction } from '../../components/keys/keyTable';
import { keySections, SHELL_KEYS } from './shellKeys';

/** The page's own search field, when it has one. */
const searchField = () => document.querySelector<HTMLInputElement>('main [role="search"] input');

/** The keys of every page: "/" goes to the search field, "?" shows the keys of the page on show. */
export function ShellKeys() {
  const { pathname } = useLocation();
  const [listShown, setListShown] = useState(false);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || isTextEntry(event.target) || isInModal(event.target)) return;
      const action = keyAction(SHELL_KEYS, event);
      const field = action === 'search' ? searchField() : null;
      if (action === 'key-list') setListShown(true);
      else if (field) field.focus();
      else return;
      // The key itself is not typed into the field it brought focus to.
      event.preventDefault();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  return listShown ? <KeyListDialog sections={keySections(pathname)} onClose={() => setListShown(false)} /> : null;
}
