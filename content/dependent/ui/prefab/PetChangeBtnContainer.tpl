{
 "name": "PetChangeBtnContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 640,
   "height": 80
  }
 ],
 "children": [
  {
   "name": "ExpButton",
   "position": [
    -260,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "HpButton",
   "position": [
    -130,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "FriendshipButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "ValueButton",
   "position": [
    130,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "CharactersticButton",
   "position": [
    260,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 110,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  }
 ]
}
