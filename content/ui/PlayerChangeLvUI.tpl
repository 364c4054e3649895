{
 "name": "PlayerChangeLvUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "position": [
    -413,
    -197,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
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
   "name": "ChangeLv",
   "children": [
    {
     "name": "ToLabel",
     "position": [
      -339,
      -91,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "CurrentPower",
   "children": [
    {
     "name": "FromLabel",
     "position": [
      -265,
      15,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "ToLabel",
     "position": [
      -228,
      68,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "AddValLabel",
     "position": [
      -191,
      121,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "MaxPower",
   "children": [
    {
     "name": "FromLabel",
     "position": [
      -117,
      227,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "ToLabel",
     "position": [
      -80,
      -220,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "AddValLabel",
     "position": [
      -43,
      -167,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "MaxPetLv",
   "children": [
    {
     "name": "FromLabel",
     "position": [
      31,
      -61,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "ToLabel",
     "position": [
      68,
      -8,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "AddValLabel",
     "position": [
      105,
      45,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "MaxFatigue",
   "children": [
    {
     "name": "FromLabel",
     "position": [
      179,
      151,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "ToLabel",
     "position": [
      216,
      204,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "AddValLabel",
     "position": [
      253,
      -243,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "CurrentFatigue",
   "children": [
    {
     "name": "FromLabel",
     "position": [
      327,
      -137,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "ToLabel",
     "position": [
      364,
      -84,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "AddValLabel",
     "position": [
      401,
      -31,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}